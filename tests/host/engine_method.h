#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "host/interface.h"
#include "host/object_table.h"
#include "host/raw_value.h"

namespace ithmoor::host {

/// A method of an engine class, as `object_method_bind_ptrcall` reaches it.
struct EngineMethod {
    std::string_view class_name;
    std::string_view name;
    std::int64_t hash;
    void (*call)(ObjectState& object, Arguments arguments, void* result);
};

template <class Parameter>
const Parameter& argument_at(const void* live) {
    require(live, "an argument of an engine method is missing");
    if constexpr (is_opaque(type_of<Parameter>)) {
        return content_at<Parameter>(live);
    } else {
        return *static_cast<const Parameter*>(live);
    }
}

template <class Result, class Self, class... Parameters>
void call_unpacked(Result (*function)(Self&, Parameters...), ObjectState& object, Arguments arguments, void* result) {
    const auto call = [&]<std::size_t... INDEX>(Self & self, std::index_sequence<INDEX...>) {
        if constexpr (std::is_void_v<Result>) {
            function(self, argument_at<std::remove_cvref_t<Parameters>>(arguments[INDEX])...);
        } else {
            require(result, "an engine method got no result slot");
            *static_cast<Result*>(result) =
                function(self, argument_at<std::remove_cvref_t<Parameters>>(arguments[INDEX])...);
        }
    };
    if constexpr (std::same_as<Self, ObjectState>) {
        call(object, std::index_sequence_for<Parameters...>{});
    } else {
        call(std::get<Self>(object.scene_data), std::index_sequence_for<Parameters...>{});
    }
}

/// Makes an `EngineMethod::call` of a function that takes the object or its scene data, and then the arguments.
template <auto FUNCTION>
void unpacked(ObjectState& object, Arguments arguments, void* result) {
    call_unpacked(FUNCTION, object, arguments, result);
}

/// The methods of meshes, skins and skeletons.
[[nodiscard]] std::span<const EngineMethod> scene_methods();

}  // namespace ithmoor::host
