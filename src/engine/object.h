#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "engine/variant.h"

namespace ithmoor::engine {

/// An engine object that somebody else owns; null by default. Good only until scripts next run: to keep one, take a
/// `Weak`. It is just the object's pointer, which is also how the engine passes an object.
class Object {
public:
    static constexpr Type TYPE = Type::Object;

    Object() = default;
    explicit Object(void* handle) : handle_(handle) {}

    /// A new object of an engine class, still to be post-initialised.
    [[nodiscard]] static Object construct(std::string_view class_name);

    /// Null once the object is freed.
    [[nodiscard]] static Object with_id(std::uint64_t id) { return Object(abi::api.object_get_instance_from_id(id)); }

    /// Null for nil and for a freed object, whose dangling pointer the Variant still holds.
    [[nodiscard]] static Object held_by(const Variant& variant);

    explicit operator bool() const { return handle_ != nullptr; }
    [[nodiscard]] void* handle() const { return handle_; }
    [[nodiscard]] std::uint64_t id() const { return abi::api.object_get_instance_id(handle_); }

    [[nodiscard]] bool is_class(std::string_view class_name) const;
    void post_initialise() const;

    /// The first Variant is the signal's name. Handlers run before this returns, and may free the object.
    void emit_signal(std::span<const void* const> variants) const;

protected:
    void* handle_ = nullptr;
};

/// One counted reference to an object of a RefCounted class; null by default and after a move.
class Ref : public Object {
public:
    Ref() = default;

    /// Becomes the first owner of a new object.
    explicit Ref(Object unowned);

    Ref(const Ref& other);
    Ref(Ref&& other) noexcept { std::swap(handle_, other.handle_); }

    Ref& operator=(Ref other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }

    ~Ref();

    /// How many owners the object has, this one included.
    [[nodiscard]] std::int64_t reference_count() const;
};

/// Remembers an object without keeping it alive.
template <class Class>
class Weak {
public:
    Weak() = default;
    explicit Weak(const Class& object) : id_(object.id()) {}

    /// None when empty, and once the object is freed.
    [[nodiscard]] std::optional<Class> get() const {
        const Object object = id_ == 0 ? Object() : Object::with_id(id_);
        if (!object) return std::nullopt;
        return Class(object.handle());
    }

private:
    std::uint64_t id_ = 0;
};

/// Makes `Object` and `Ref` usable, from the Core level on.
void look_up_core_classes();

}  // namespace ithmoor::engine
