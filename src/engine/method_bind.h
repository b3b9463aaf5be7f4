#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

#include "engine/variant.h"

namespace ithmoor::engine {

/// One method of an engine class. Using one that has not been looked up is a fault.
class MethodBind {
public:
    MethodBind() = default;

    /// Throws unless the engine has this method with this signature.
    MethodBind(std::string_view class_name, std::string_view method, std::int64_t signature_hash);

    /// Takes every argument, those with a default too, each in the layout of its declared type.
    template <class Result = void, class... Values>
    Result call(void* object, const Values&... values) const {
        static_assert(((type_of<Values> != Type::Nil) && ...));
        const std::array<const void*, sizeof...(Values)> arguments{&values...};
        if constexpr (std::is_void_v<Result>) {
            abi::api.object_method_bind_ptrcall(handle(), object, arguments.data(), nullptr);
        } else {
            Result result{};
            abi::api.object_method_bind_ptrcall(handle(), object, arguments.data(), &result);
            return result;
        }
    }

    /// For a method that takes any number of Variants. Its result and its failure are dropped.
    void call_with_variants(void* object, std::span<const void* const> variants) const;

private:
    [[nodiscard]] const void* handle() const;

    const void* handle_ = nullptr;
};

}  // namespace ithmoor::engine
