#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace ithmoor::engine {

/// A signal with its parameters, whose types are those that a method may take (see marshal.h):
///
///     constexpr Signal<std::int64_t, StringName> ENTITY_POSE{"entity_pose", {"id", "pose"}};
template <class... Parameters>
struct Signal {
    template <std::size_t COUNT>
    constexpr Signal(std::string_view signal_name, const std::string_view (&names)[COUNT]) : name(signal_name) {
        static_assert(COUNT == sizeof...(Parameters), "name every parameter");
        std::copy_n(names, COUNT, parameter_names.begin());
    }

    std::string_view name;
    std::array<std::string_view, sizeof...(Parameters)> parameter_names;
};

}  // namespace ithmoor::engine
