#pragma once

#include <array>
#include <concepts>
#include <memory>
#include <span>

#include "engine/binder.h"

/// Begins the definition of the one function that a library exports.
#define ITHMOOR_EXPORT extern "C" __attribute__((visibility("default")))

namespace ithmoor::engine {

template <class Class>
inline constexpr ScriptClass script_class{
    .name = Class::NAME,
    .base_name = Class::BASE_NAME,
    .level = Class::LEVEL,
    .is_node = std::derived_from<Class, Node>,
    .make_part = []() -> std::unique_ptr<Instance> { return std::make_unique<Class>(); },
    .bind = [](RegisteredClass& registered) { Class::bind(Binder<Class>(registered)); },
};

/// A library's classes. Each is registered at the level of its base class, and within a level in this order.
template <class... Classes>
inline constexpr std::array<ScriptClass, sizeof...(Classes)> script_classes{script_class<Classes>...};

/// The body of the entry function: fills in `record`, through which the engine then initialises and de-initialises
/// the library level by level. False when the engine lacks something that we need.
[[nodiscard]] bool start_library(abi::GetFunction get_function, void* library, abi::Initialisation* record,
                                 std::span<const ScriptClass> classes) noexcept;

}  // namespace ithmoor::engine
