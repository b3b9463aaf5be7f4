/*
 * Declares the lists of named functions from which the host answers the library's requests, and
 * the plain types that they share.
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// The functions that the library asks for by name.

namespace ithmoor::host {

using AnyFunction = void (*)();
using Arguments = const void* const*;
using CBool = std::uint8_t;

struct NamedFunction {
    // Any signature is accepted and then dropped, so whoever calls the function must cast it back.
    // The name is only viewed and must outlive the entry, as a string literal does.
    template <class Function>
    NamedFunction(std::string_view function_name, Function* implementation)
        : name(function_name), function(reinterpret_cast<AnyFunction>(implementation)) {}

    std::string_view name;
    AnyFunction function;
};

[[nodiscard]] std::vector<NamedFunction> value_functions();
[[nodiscard]] std::vector<NamedFunction> container_functions();
[[nodiscard]] std::vector<NamedFunction> object_functions();
[[nodiscard]] std::vector<NamedFunction> method_bind_functions();
[[nodiscard]] std::vector<NamedFunction> registration_functions();

}  // namespace ithmoor::host
