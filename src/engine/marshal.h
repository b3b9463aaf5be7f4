#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <utility>

#include "engine/object.h"

namespace ithmoor::engine {

/// A parameter's or a result's type as scripts see it. Nil stands for any type.
struct ScriptType {
    Type type = Type::Nil;
    std::string_view class_name;  ///< Of an object.
};

/// How a C++ type crosses between a script and a method. Arguments have been checked by the time they get here.
///
/// Parameters and results may be `bool`, `std::int64_t`, `double`, the value types of this layer, `Variant`, and
/// `std::string` or `std::string_view` for a String. A parameter may also be an object, which is then never null, and
/// a result a counted reference, which may be.
template <class Value>
struct Marshal {
    static constexpr ScriptType SCRIPT_TYPE{type_of<Value>};

    static const Value& borrow(const void* argument) { return *static_cast<const Value*>(argument); }

    static Value convert(const Variant& argument) {
        if constexpr (std::same_as<Value, Variant>) {
            return argument;
        } else {
            return argument.converted<Value>();
        }
    }

    static void store(void* live_result, Value value) { *static_cast<Value*>(live_result) = std::move(value); }
};

template <>
struct Marshal<std::string> {
    static constexpr ScriptType SCRIPT_TYPE{Type::String};

    static std::string borrow(const void* argument) { return Marshal<String>::borrow(argument).text(); }
    static std::string convert(const Variant& argument) { return argument.converted<String>().text(); }
    static void store(void* live_result, std::string_view text) { Marshal<String>::store(live_result, String(text)); }
};

template <>
struct Marshal<std::string_view> : Marshal<std::string> {};

template <std::derived_from<Object> Class>
struct Marshal<Class> {
    static constexpr ScriptType SCRIPT_TYPE{Type::Object, Class::NAME};

    static Class borrow(const void* argument) { return Class(*static_cast<void* const*>(argument)); }
    static Class convert(const Variant& argument) { return Class(Object::held_by(argument).handle()); }

    static void store(void* live_result, const Ref& object) {
        if (object) abi::api.ref_set_object(live_result, object.handle());
    }
};

}  // namespace ithmoor::engine
