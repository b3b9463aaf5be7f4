/*
 * Checks the arguments of a script call before the bound function runs, and words the complaint
 * when one does not fit. The variant entry comes through check_variants, which compares the count
 * and then asks misfit about each argument. The typed entry comes through check_objects, which
 * looks only for null objects. Both report a bad argument by throw_misfit, and the entry's catch
 * block logs it.
 */
#include "engine/script_call.h"

#include <optional>
#include <string>

#include <fmt/format.h>

namespace ithmoor::engine {
namespace {

using Code = abi::CallError::Code;

constexpr std::string_view NULL_OBJECT = "null";

std::string type_name(Type type) {
    String name(Raw{});
    abi::api.variant_get_type_name(type, &name);
    return name.text();
}

/// What the argument is, when it does not fit the parameter.
std::optional<std::string> misfit(const Variant& argument, const ScriptType& parameter) {
    // A parameter of type Variant is declared as Nil, so whatever the script passes fits, nil
    // included.
    if (parameter.type == Type::Nil) return std::nullopt;
    const Type type = argument.type();
    if (type != parameter.type && !abi::api.variant_can_convert_strict(type, parameter.type)) return type_name(type);
    if (parameter.type != Type::Object) return std::nullopt;

    // The order matters: a null has instance id 0, a freed object has an id but no longer
    // resolves, and only a live one can be asked for its class.
    if (abi::api.variant_get_object_instance_id(&argument) == 0) return std::string(NULL_OBJECT);
    const Object object = Object::held_by(argument);
    if (!object) return "a freed object";
    if (!object.is_class(parameter.class_name)) return "an object of another class";
    return std::nullopt;
}

[[noreturn]] void throw_misfit(std::size_t index, const ScriptType& parameter, std::string_view actual) {
    const std::string expected =
        parameter.type == Type::Object ? std::string(parameter.class_name) : type_name(parameter.type);
    throw_fault(fmt::format("argument {} should be {}, but is {}", index + 1, expected, actual));
}

}  // namespace

void Method::check_variants(abi::Arguments variants, std::int64_t count, abi::CallError& error) const {
    const auto expected = static_cast<std::int32_t>(parameters.size());
    if (count != expected) {
        error = {.code = count < expected ? Code::TooFewArguments : Code::TooManyArguments, .expected = expected};
        throw_fault(fmt::format("expected {} argument{}, but got {}", expected, expected == 1 ? "" : "s", count));
    }
    for (std::int32_t index = 0; index < expected; ++index) {
        const ScriptType& parameter = parameters[index];
        if (const auto actual = misfit(Marshal<Variant>::borrow(variants[index]), parameter)) {
            // Filled in before the throw, because variant_entry copies it out in its catch block.
            // The index counts from 0 here but from 1 in the message: a bad second argument gives
            // 1 here and "argument 2" there.
            error = {Code::InvalidArgument, index, static_cast<std::int32_t>(parameter.type)};
            throw_misfit(index, parameter, *actual);
        }
    }
}

void Method::check_objects(abi::Arguments arguments) const {
    for (std::size_t index = 0; index < parameters.size(); ++index) {
        if (parameters[index].type != Type::Object) continue;
        // The entry points to a slot that holds the object pointer, so both levels are tested.
        const auto* const object = static_cast<void* const*>(arguments[index]);
        if (!object || !*object) throw_misfit(index, parameters[index], NULL_OBJECT);
    }
}

}  // namespace ithmoor::engine
