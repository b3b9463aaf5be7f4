#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

#include "engine/registered_class.h"

namespace ithmoor::engine {

/// Declares a class's methods and signals to the engine, in the order of the calls. A script class looks like this:
///
///     class Door : public engine::Node {
///     public:
///         static constexpr std::string_view NAME = "Door";
///         static constexpr engine::Signal<double> OPENED{"opened", {"angle"}};
///
///         static void bind(engine::Binder<Door> door) {
///             door.method<&Door::open>("open", {"angle"});
///             door.method<&Door::is_open>("is_open");
///             door.signals(OPENED);
///         }
///         ...
///     };
///
/// All else follows from the function's type. A const member is a const method. A free function is a static method,
/// unless its first parameter is a reference to the class. marshal.h lists the types that can cross. Names are texts
/// fixed in the program.
template <class Class>
class Binder {
public:
    explicit Binder(RegisteredClass& registered) : registered_(registered) {}

    template <auto FUNCTION>
    void method(std::string_view name) const {
        add_method<EntriesOf<FUNCTION, Class>>(name, std::span<const std::string_view, 0>());
    }

    template <auto FUNCTION, std::size_t COUNT>
    void method(std::string_view name, const std::string_view (&parameter_names)[COUNT]) const {
        add_method<EntriesOf<FUNCTION, Class>>(name, std::span(parameter_names));
    }

    /// For a method whose names come from a table.
    template <auto FUNCTION, std::size_t COUNT>
    void method(std::string_view name, std::span<const std::string_view, COUNT> parameter_names) const {
        add_method<EntriesOf<FUNCTION, Class>>(name, parameter_names);
    }

    template <class... Signals>
    void signals(const Signals&... declared) const {
        (add_signal(declared), ...);
    }

private:
    template <class Entries, std::size_t COUNT>
    void add_method(std::string_view name, std::span<const std::string_view, COUNT> parameter_names) const {
        static_assert(COUNT == Entries::PARAMETERS.size(), "name every parameter");
        using Result = typename Entries::ResultValue;
        std::optional<ScriptType> result;
        if constexpr (!std::is_void_v<Result>) result = Marshal<Result>::SCRIPT_TYPE;
        registered_.add_method({
            .name = name,
            .access = Entries::ACCESS,
            .parameters = {Entries::PARAMETERS, parameter_names},
            .result = result,
            .typed_entry = Entries::typed_entry,
            .variant_entry = Entries::variant_entry,
        });
    }

    template <class... Parameters>
    void add_signal(const Signal<Parameters...>& signal) const {
        const std::array types{Marshal<Parameters>::SCRIPT_TYPE...};
        registered_.add_signal(signal.name, {types, signal.parameter_names});
    }

    RegisteredClass& registered_;
};

}  // namespace ithmoor::engine
