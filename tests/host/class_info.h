#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/types.h"

// What the library has registered.

namespace ithmoor::host {

enum class Level : std::int32_t { Core, Servers, Scene, Editor };

enum class CallError : std::int32_t { None, InvalidMethod, InvalidArgument, TooManyArguments, TooFewArguments };

struct CallStatus {
    CallError error = CallError::None;
    std::int32_t argument = 0;
    std::int32_t expected = 0;
    bool operator==(const CallStatus&) const = default;
};

struct Parameter {
    std::string name;
    Type type = Type::Nil;  ///< Nil takes any type.
    std::string class_name;
};

struct MethodInfo {
    using VariantEntry = void (*)(void* data, void* instance, const void* const* variants, std::int64_t count,
                                  void* result, CallStatus* status);
    using TypedEntry = void (*)(void* data, void* instance, const void* const* arguments, void* result);

    std::string name;
    std::vector<Parameter> parameters;
    std::optional<Parameter> result;
    bool is_const = false;
    bool is_static = false;
    void* data = nullptr;
    VariantEntry variant_entry = nullptr;
    TypedEntry typed_entry = nullptr;

    /// "stop()", "const height(x: float, z: float) -> float", "static load(id: String) -> Dictionary".
    [[nodiscard]] std::string signature() const;
};

struct SignalInfo {
    std::string name;
    std::vector<Parameter> parameters;

    /// "done(tag: int, result: Dictionary)".
    [[nodiscard]] std::string signature() const;
};

struct ClassInfo {
    using VirtualEntry = void (*)(void* instance, const void* const* arguments, void* result);

    struct Callbacks {
        void* (*create)(void* data, std::uint8_t notify);
        void (*free)(void* data, void* instance);
        void* (*recreate)(void* data, void* object);
        VirtualEntry (*find_virtual)(void* data, const void* name, std::uint32_t hash);
    };

    std::string name;
    std::string base;
    /// Exposed, neither abstract nor virtual, and not run in the editor.
    bool is_runtime_class = false;
    std::vector<MethodInfo> methods;
    std::vector<SignalInfo> signals;
    Callbacks callbacks{};
    void* data = nullptr;

    /// These two throw `std::logic_error` for an unknown name.
    [[nodiscard]] const MethodInfo& method(std::string_view method_name) const;
    [[nodiscard]] const SignalInfo& signal(std::string_view signal_name) const;

    /// In the order of registration.
    [[nodiscard]] std::vector<std::string> method_signatures() const;
    [[nodiscard]] std::vector<std::string> signal_signatures() const;

    /// Asks the library; null when the class does not override it.
    [[nodiscard]] VirtualEntry find_virtual(std::string_view virtual_name, std::uint32_t hash) const;
};

}  // namespace ithmoor::host
