/*
 * Calls a registered method of the library the way a script would and collects its value, status
 * and errors in an `Outcome`. `call_method` takes the typed entry if the host is set to it and the
 * arguments fit the declared parameters, and otherwise the entry that works on Variants. Typed
 * calls lend raw copies of the arguments and read the result from a slot prepared by
 * `with_result_slot`.
 */
#include "host/script_call.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>

#include "host/engine_state.h"
#include "host/raw_value.h"

namespace ithmoor::host {
namespace {

// Sizes the fixed arrays of both kinds of call, so `call_method` has to refuse longer argument
// lists before either starts.
constexpr std::size_t MAX_ARGUMENTS = 16;

bool compiles_as(const Value& argument, const Parameter& parameter) {
    if (parameter.type == Type::Nil) return true;
    if (!converts_strictly(argument.type(), parameter.type)) return false;
    const ObjectId id = object_id_of(argument);
    // Id 0 covers null objects and values that are no objects. A freed object keeps its id but is
    // no longer found, so it does not fit a parameter of type Object.
    return id == 0 || (find_object(id) && find_object(id)->is_class(parameter.class_name));
}

bool compiles_as_typed_call(const MethodInfo& method, std::span<const Value> arguments) {
    // Also false when the numbers differ, so `call_typed` may index the parameters by argument.
    return std::equal(arguments.begin(), arguments.end(), method.parameters.begin(), method.parameters.end(),
                      compiles_as);
}

/// Runs `call` on a live result of the method's type, and returns what it leaves there.
template <class Call>
Value with_result_slot(const MethodInfo& method, Call call) {
    if (!method.result) {
        call(nullptr);
        return {};
    }
    const Type type = method.result->type;
    if (type == Type::Object) {
        ObjectResult slot;
        call(&slot);
        // The library writes the pointer, while the reference is stored through
        // `ObjectResult::at`. Both have to name the same object; for a null result, null matches
        // the id 0 of an empty reference.
        require(slot.pointer == pointer_to(object_id_of(slot.reference)), "a result was stored without a reference");
        return slot.pointer ? slot.reference : object_value(0);
    }
    RawStorage slot;
    // The slot starts as a live default value, so the library can assign to it. It is read before
    // it is destroyed, because the copy needs it alive.
    lend_raw(type, &slot, default_value(type));
    call(&slot);
    Value result = read_raw(type, &slot);
    destroy_raw(type, &slot);
    return result;
}

Value call_typed(const MethodInfo& method, void* instance, std::span<const Value> arguments) {
    std::array<RawStorage, MAX_ARGUMENTS> storage;
    std::array<const void*, MAX_ARGUMENTS> pointers{};
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const Type type = method.parameters[index].type;
        const Value& argument = arguments[index];
        // The engine passes null in two ways: nil as no pointer at all, a null object as a pointer to one.
        if (type == Type::Object && argument.type() == Type::Nil) continue;
        lend_raw(type, &storage[index], type == Type::Nil ? argument : convert(argument, type));
        pointers[index] = &storage[index];
    }
    Value result =
        with_result_slot(method, [&](void* slot) { method.typed_entry(method.data, instance, pointers.data(), slot); });
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        // A skipped argument's storage was never written. That does no harm, since `destroy_raw`
        // leaves objects alone.
        destroy_raw(method.parameters[index].type, &storage[index]);
    }
    return result;
}

Value call_with_variants(const MethodInfo& method, void* instance, std::span<const Value> arguments,
                         CallStatus& status) {
    std::array<const void*, MAX_ARGUMENTS> pointers{};
    for (std::size_t index = 0; index < arguments.size(); ++index) pointers[index] = &arguments[index];
    Value slot;
    method.variant_entry(method.data, instance, pointers.data(), std::ssize(arguments), &slot, &status);
    // After an error the slot has to be nil still, even if the method declares an int. A result
    // declared as Nil may hold any type and is not compared.
    const Type declared = method.result && status.error == CallError::None ? method.result->type : Type::Nil;
    const bool takes_any_type = method.result && method.result->type == Type::Nil;
    require(takes_any_type || slot.type() == declared, "a result has another type than declared", method.name);
    return read_raw(Type::Nil, &slot);
}

}  // namespace

ObjectResult& ObjectResult::at(void* slot) {
    require(slot && static_cast<ObjectResult*>(slot)->mark == MARK, "a reference was stored outside a result slot");
    return *static_cast<ObjectResult*>(slot);
}

Outcome call_method(const MethodInfo& method, void* instance, std::span<const Value> arguments) {
    if (arguments.size() > MAX_ARGUMENTS) throw std::logic_error("too many arguments for the host");
    if (method.is_static) instance = nullptr;
    std::vector<std::string>& log = engine().errors;
    // Set aside so that the outcome gets only this call's errors. Calls may nest, as each puts
    // back what it found.
    std::vector<std::string> earlier_errors = std::exchange(log, {});

    Outcome outcome;
    if (engine().options.entry == Entry::Typed && compiles_as_typed_call(method, arguments)) {
        outcome.value = call_typed(method, instance, arguments);
    } else {
        outcome.value = call_with_variants(method, instance, arguments, outcome.status);
    }
    outcome.errors = std::exchange(log, std::move(earlier_errors));
    // Comes after the log is restored, so that a failure raised here leaves the earlier errors in
    // place.
    engine().rethrow_handler_failure();
    return outcome;
}

Value Outcome::value_or_throw() && {
    if (failed()) throw std::runtime_error(fmt::format("the call failed: {}", fmt::join(errors, "; ")));
    return std::move(value);
}

}  // namespace ithmoor::host
