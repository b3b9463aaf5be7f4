#pragma once

#include <tuple>
#include <type_traits>
#include <variant>

// The two shapes from which every message is made. What they list is the whole schema: the codec adds nothing to it.

namespace ithmoor::protocol {

/// A struct whose static `fields` ties its members together in wire order.
template <class T>
concept Record = requires(T& record) {
    T::fields(record);
};

/// The base of a record that has nothing to say beyond its tag.
struct NoFields {
    static auto fields(auto& /*self*/) { return std::tie(); }
};

template <Record T>
[[nodiscard]] bool operator==(const T& a, const T& b) {
    return T::fields(a) == T::fields(b);
}

/// One of several records; a case's position is its tag on the wire. Works with `std::visit`.
///
/// A named union derives from this and from the struct that declares its cases, so that they read `ServerMsg::Tick`.
/// Its `TYPE_NAME` is what a decoding error calls it.
template <class... Cases>
struct OneOf : std::variant<Cases...> {
    using Variant = std::variant<Cases...>;
    using Variant::Variant;

    template <class Case>
    [[nodiscard]] bool is() const {
        return std::holds_alternative<Case>(*this);
    }

    /// The case, or null when another one is held.
    template <class Case>
    [[nodiscard]] const Case* as() const {
        return std::get_if<Case>(this);
    }

    template <class Case>
    [[nodiscard]] Case* as() {
        return std::get_if<Case>(this);
    }
};

template <class T>
concept TaggedUnion = std::is_base_of_v<typename T::Variant, T>;

}  // namespace ithmoor::protocol
