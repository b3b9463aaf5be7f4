#pragma once

#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>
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

namespace schema {

/// Stands in for a member of any type when an aggregate is initialised from a list.
struct AnyMember {
    template <class Member>
    operator Member() const;  // NOLINT(google-explicit-constructor): only ever named in unevaluated code.
};

template <class T, std::size_t... MEMBERS>
constexpr bool takes(std::index_sequence<MEMBERS...> /*members*/) {
    return requires { T{(void(MEMBERS), AnyMember{})...}; };
}

/// How many members (and bases) an aggregate has: the longest list that initialises it.
template <class T, std::size_t COUNTED = 0>
constexpr std::size_t member_count() {
    if constexpr (takes<T>(std::make_index_sequence<COUNTED + 1>())) {
        return member_count<T, COUNTED + 1>();
    } else {
        return COUNTED;
    }
}

}  // namespace schema

/// Whether `fields` names every member, so that none is silently left out of the wire and of `==`. A class with
/// constructors keeps its members to itself and is taken at its word.
template <Record T>
inline constexpr bool LISTS_EVERY_MEMBER =
    !std::is_aggregate_v<T> || schema::member_count<T>() == std::tuple_size_v<decltype(T::fields(std::declval<T&>()))> +
                                                                std::size_t{std::is_base_of_v<NoFields, T>};

/// Stops the build wherever a record whose `fields` leaves out a member is encoded, decoded or compared.
template <Record T>
consteval void require_every_member() {
    static_assert(LISTS_EVERY_MEMBER<T>, "a member is missing from the record's `fields`");
}

template <Record T>
[[nodiscard]] bool operator==(const T& a, const T& b) {
    require_every_member<T>();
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
