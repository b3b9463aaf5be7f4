#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/call_gate.h"
#include "engine/instance.h"
#include "engine/marshal.h"

// The one path from a script to a method: check the thread and the arguments, hold the instance, run, deliver the
// result. Whatever goes wrong on the way becomes one line in the engine's error log.

namespace ithmoor::engine {

/// What the engine hands back to us with every call of a method.
struct Method {
    std::string_view class_name;
    std::string_view name;
    std::span<const ScriptType> parameters;

    /// The engine checks nothing for the variant entry. Throws, having put the mismatch into `error`.
    void check_variants(abi::Arguments variants, std::int64_t count, abi::CallError& error) const;

    /// The typed entry gets the declared types, but an object may be null. Throws if one is.
    void check_objects(abi::Arguments arguments) const;
};

/// Both entries of one function, bound as a method of `Class`. `Parameters` are those that scripts pass.
template <auto FUNCTION, class Class, Access METHOD_ACCESS, class Result, class... Parameters>
class CallEntries {
public:
    using ResultValue = std::remove_cvref_t<Result>;
    static constexpr Access ACCESS = METHOD_ACCESS;
    static constexpr std::array<ScriptType, sizeof...(Parameters)> PARAMETERS{
        Marshal<std::remove_cvref_t<Parameters>>::SCRIPT_TYPE...};

    static void typed_entry(void* method_data, void* instance, abi::Arguments arguments, void* result) noexcept {
        const Method& method = *static_cast<const Method*>(method_data);
        try {
            pass_call_gate();
            if constexpr (TAKES_OBJECT) method.check_objects(arguments);
            run_typed(instance, arguments, result, std::index_sequence_for<Parameters...>{});
        } catch (...) {
            log_caught_fault(method.class_name, method.name);
        }
    }

    static void variant_entry(void* method_data, void* instance, abi::Arguments variants, std::int64_t count,
                              void* result, abi::CallError* error) noexcept {
        const Method& method = *static_cast<const Method*>(method_data);
        abi::CallError failure{abi::CallError::Code::InvalidMethod};
        try {
            pass_call_gate();
            method.check_variants(variants, count, failure);
            run_variant(instance, variants, result, std::index_sequence_for<Parameters...>{});
        } catch (...) {
            log_caught_fault(method.class_name, method.name);
            *error = failure;
        }
    }

private:
    template <class Parameter>
    using MarshalOf = Marshal<std::remove_cvref_t<Parameter>>;

    static constexpr bool TAKES_OBJECT = ((MarshalOf<Parameters>::SCRIPT_TYPE.type == Type::Object) || ...);

    template <std::size_t... INDEX>
    static void run_typed(void* instance, [[maybe_unused]] abi::Arguments arguments, void* result,
                          std::index_sequence<INDEX...>) {
        const auto deliver = [result]<class Value>(Value&& value) {
            MarshalOf<Value>::store(result, std::forward<Value>(value));
        };
        run(instance, deliver, MarshalOf<Parameters>::borrow(arguments[INDEX])...);
    }

    template <std::size_t... INDEX>
    static void run_variant(void* instance, [[maybe_unused]] abi::Arguments variants, void* result,
                            std::index_sequence<INDEX...>) {
        const auto deliver = [result]<class Value>(Value&& value) {
            Marshal<Variant>::store(result, std::forward<Value>(value));
        };
        run(instance, deliver, MarshalOf<Parameters>::convert(Marshal<Variant>::borrow(variants[INDEX]))...);
    }

    /// The result is delivered under the hold, because it may refer into the instance.
    template <class Deliver, class... Arguments>
    static void run([[maybe_unused]] void* instance, Deliver deliver, Arguments&&... arguments) {
        if constexpr (ACCESS == Access::None) {
            invoke(deliver, std::forward<Arguments>(arguments)...);
        } else {
            const Instance::Hold hold(instance, ACCESS);
            invoke(deliver, hold.as<Class>(), std::forward<Arguments>(arguments)...);
        }
    }

    template <class Deliver, class... Arguments>
    static void invoke([[maybe_unused]] Deliver deliver, Arguments&&... arguments) {
        if constexpr (std::is_void_v<Result>) {
            std::invoke(FUNCTION, std::forward<Arguments>(arguments)...);
        } else {
            deliver(std::invoke(FUNCTION, std::forward<Arguments>(arguments)...));
        }
    }
};

/// Reads a method's access, result and parameters off the function's type.
template <auto FUNCTION, class Class>
struct EntryDeduction {
    template <Access ACCESS, class Result, class... Parameters>
    using Entries = CallEntries<FUNCTION, Class, ACCESS, Result, Parameters...>;

    template <class Result, class Owner, class... Parameters>
    static Entries<Access::Exclusive, Result, Parameters...> of(Result (Owner::*)(Parameters...));
    template <class Result, class Owner, class... Parameters>
    static Entries<Access::Shared, Result, Parameters...> of(Result (Owner::*)(Parameters...) const);
    template <class Result, class... Parameters>
    static Entries<Access::Exclusive, Result, Parameters...> of(Result (*)(Class&, Parameters...));
    template <class Result, class... Parameters>
    static Entries<Access::Shared, Result, Parameters...> of(Result (*)(const Class&, Parameters...));
    template <class Result, class... Parameters>
    static Entries<Access::None, Result, Parameters...> of(Result (*)(Parameters...));
};

template <auto FUNCTION, class Class>
using EntriesOf = decltype(EntryDeduction<FUNCTION, Class>::of(FUNCTION));

}  // namespace ithmoor::engine
