#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/class_info.h"
#include "host/scene.h"
#include "host/value.h"

namespace ithmoor::host {

struct ObjectState;

/// How a call went.
struct Outcome {
    Value value;
    CallStatus status;                ///< Only the variant entry has one.
    std::vector<std::string> errors;  ///< The lines that the call logged.

    [[nodiscard]] bool failed() const { return status.error != CallError::None || !errors.empty(); }

    /// Throws `std::runtime_error` with the logged lines if the call failed.
    [[nodiscard]] Value value_or_throw() &&;
};

struct Emission {
    std::string signal;
    Array arguments;
    bool operator==(const Emission&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Emission& emission);

/// The signals of one object, in the order in which they were emitted. Copies share one record.
class SignalLog {
public:
    [[nodiscard]] const std::vector<Emission>& all() const { return *emissions_; }
    [[nodiscard]] std::vector<std::string> names() const;

    /// The arguments of each emission of one signal.
    [[nodiscard]] std::vector<Array> of(std::string_view signal) const;

    /// Everything so far; the log then starts afresh.
    std::vector<Emission> take() const { return std::exchange(*emissions_, {}); }

private:
    friend class Object;

    std::shared_ptr<std::vector<Emission>> emissions_ = std::make_shared<std::vector<Emission>>();
};

/// An object as a script holds it: each copy is one reference to a counted object, and does not own a node. It is a
/// value, so it can be passed and put into containers; `Object(map["terrain"])` takes one out again.
///
/// Using a null or freed object throws `std::logic_error`.
class Object : public Value {
public:
    /// A null object, which is not the same as nil.
    Object();
    explicit Object(Value value);

    /// Throws if the call fails or logs an error, and passes on what a signal handler throws.
    template <class... Arguments>
    Value call(std::string_view method, const Arguments&... arguments) const {
        return try_call(method, arguments...).value_or_throw();
    }

    template <class... Arguments>
    Outcome try_call(std::string_view method, const Arguments&... arguments) const {
        return try_call_with(method, std::array<Value, sizeof...(Arguments)>{arguments...});
    }

    Outcome try_call_with(std::string_view method, std::span<const Value> arguments) const;

    /// The handler runs inside the emission. It may call the object and free it.
    void connect(std::string_view signal, std::function<void(std::span<const Value> arguments)> handler) const;

    /// Starts recording all signals.
    [[nodiscard]] SignalLog record_signals() const;

    /// A node takes part in `Host::run_frame` from now on.
    void add_to_tree() const;
    void remove_from_tree() const;

    /// Frees a node at once, even inside one of its own signals. The host frees those that are left at its end.
    void free() const;

    [[nodiscard]] bool is_alive() const;
    [[nodiscard]] std::string class_name() const;
    [[nodiscard]] std::int64_t reference_count() const;

    [[nodiscard]] const Mesh& mesh() const;
    [[nodiscard]] const Skin& skin() const;
    [[nodiscard]] const Skeleton& skeleton() const;

    /// The library's part of the object, for calling a `MethodInfo`'s entries directly.
    [[nodiscard]] void* instance() const;

private:
    [[nodiscard]] ObjectState& state() const;
    [[nodiscard]] const ClassInfo& own_class() const;
};

}  // namespace ithmoor::host
