#pragma once

#include <array>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/fault.h"
#include "engine/object.h"
#include "engine/signal.h"

namespace ithmoor::engine {

/// How a method takes its instance.
enum class Access {
    None,       ///< A static method.
    Shared,     ///< A const method.
    Exclusive,  ///< Any other.
};

/// Our own part of an engine object, which owns it. Script classes derive from `RefCounted` or `Node`.
///
/// The destructor may run on any thread, so it should do no more than release what the class holds.
class Instance {
public:
    class Hold;

    Instance() = default;
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;
    virtual ~Instance() = default;

    /// Runs the signal's handlers, which may call any method of this object or free it: keep no reference into its
    /// state across this call. The state itself stays alive until the running method returns.
    template <class... Parameters>
    void emit(const Signal<Parameters...>& signal, const std::type_identity_t<Parameters>&... arguments) {
        if (is_freed()) return;
        const std::array<Variant, 1 + sizeof...(Parameters)> values{constant_name(signal.name), arguments...};
        std::array<const void*, 1 + sizeof...(Parameters)> variants{};
        for (std::size_t index = 0; index < values.size(); ++index) variants[index] = &values[index];
        emit_without_hold(variants);
    }

    /// Whether a handler has freed the engine object under the running method. Signals then go nowhere.
    [[nodiscard]] bool is_freed() const { return !object_; }

    [[nodiscard]] std::string_view class_name() const { return class_name_; }

    /// Gives the part to an engine object, and returns what the engine knows it by.
    static void* attach(std::unique_ptr<Instance> part, std::string_view class_name, Object object);

    /// For when the engine frees the object. Destroys the part, at once or as the last running method returns.
    static void detach(void* instance) noexcept;

private:
    static constexpr int EXCLUSIVE = -1;

    void emit_without_hold(std::span<const void* const> variants);

    Object object_;
    std::string_view class_name_;
    int holders_ = 0;          ///< How many const methods hold the part, or `EXCLUSIVE`.
    int running_methods_ = 0;  ///< Also counts those that have let go for an emission.
};

/// Holds an instance for the length of one call. A call that conflicts with a running one is a fault.
class Instance::Hold {
public:
    Hold(void* instance, Access access) : instance_(static_cast<Instance*>(instance)) {
        if (!instance_) throw_fault("called without an instance");
        const bool exclusive = access == Access::Exclusive;
        if (instance_->holders_ == EXCLUSIVE || (exclusive && instance_->holders_ != 0)) {
            throw_fault("the object is busy with another call");
        }
        previous_holders_ = std::exchange(instance_->holders_, exclusive ? EXCLUSIVE : instance_->holders_ + 1);
        ++instance_->running_methods_;
    }

    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

    ~Hold() {
        instance_->holders_ = previous_holders_;
        if (--instance_->running_methods_ == 0 && instance_->is_freed()) delete instance_;
    }

    template <class Class>
    [[nodiscard]] Class& as() const {
        return static_cast<Class&>(*instance_);
    }

private:
    Instance* instance_;
    int previous_holders_;
};

/// The base of a script class that lives as long as anything refers to it.
class RefCounted : public Instance {
public:
    static constexpr std::string_view BASE_NAME = "RefCounted";
    static constexpr abi::Level LEVEL = abi::Level::Core;
};

/// The base of a script class that lives in the scene tree.
class Node : public Instance {
public:
    static constexpr std::string_view BASE_NAME = "Node";
    static constexpr abi::Level LEVEL = abi::Level::Scene;

    /// Runs once a frame while the node is in the tree, holding it like any non-const method.
    virtual void process(double delta_seconds) = 0;
};

/// A new engine object round the part, which nobody owns yet.
[[nodiscard]] Object create_object(std::unique_ptr<Instance> part, std::string_view class_name,
                                   std::string_view base_name, bool post_initialise);

/// A reference to an object of one of our own classes.
template <class Class>
class RefTo : public Ref {
public:
    static constexpr std::string_view NAME = Class::NAME;
    using Ref::Ref;
};

/// A new object of one of our own classes, built with any of its constructors: `instantiate<Hills>(terrain)`.
template <std::derived_from<RefCounted> Class, class... Arguments>
[[nodiscard]] RefTo<Class> instantiate(Arguments&&... arguments) {
    auto part = std::make_unique<Class>(std::forward<Arguments>(arguments)...);
    return RefTo<Class>(create_object(std::move(part), Class::NAME, Class::BASE_NAME, true));
}

}  // namespace ithmoor::engine
