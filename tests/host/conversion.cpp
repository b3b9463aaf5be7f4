/*
 * Converts values between script types as leniently as the engine does, and supplies the defaults
 * for what cannot be converted. Scalars go through a double, and sequences through an Array of
 * single values whose elements are converted one by one. Element conversion calls the general
 * conversion again, so the two are mutually recursive.
 */
#include <cstdlib>

#include "base/numeric.h"
#include "host/content.h"
#include "host/object_table.h"

namespace ithmoor::host {
namespace {

double to_float(const Value& value) {
    switch (value.type()) {
        case Type::Bool: return value.as<bool>() ? 1 : 0;
        case Type::Int: return static_cast<double>(value.as<std::int64_t>());
        case Type::Float: return value.as<double>();
        // strtod reads as far as the text is a number: "12abc" gives 12 and "abc" gives 0.
        case Type::String: return std::strtod(value.text().c_str(), nullptr);
        default: return 0;
    }
}

template <class Element>
Element to_element(const Value& value) {
    if constexpr (std::same_as<Element, std::int32_t>) {
        // Going through Int first cuts off a fraction, and the wrap then brings the 64-bit result
        // down to the element's size.
        return wrap<std::int32_t>(convert(value, Type::Int).as<std::int64_t>());
    } else if constexpr (std::same_as<Element, float>) {
        return static_cast<float>(to_float(value));
    } else if constexpr (std::same_as<Element, Handle>) {
        return make_handle(value.text());
    } else if constexpr (std::same_as<Element, Value>) {
        return value;
    } else {
        return convert(value, type_of<Element>).template as<Element>();
    }
}

// The Array in the middle spares a separate conversion for each pair of sequence types. A source
// that is no sequence adds no elements, so the result is an empty sequence of the wanted type.
Value to_sequence(const Value& value, Type type) {
    Array elements;
    visit_if_sequence(value.type(), [&]<class From>(std::type_identity<From>) {
        for (const auto& element : value.as<From>()) elements.emplace_back(element);
    });
    Value sequence;
    visit_if_sequence(type, [&]<class To>(std::type_identity<To>) {
        To converted;
        for (const Value& element : elements) converted.push_back(to_element<typename To::value_type>(element));
        sequence = std::move(converted);
    });
    return sequence;
}

}  // namespace

Value default_value(Type type) {
    // Nil and Object have no content type, and visiting them below would be a violation.
    if (type == Type::Nil) return {};
    if (type == Type::Object) return object_value(0);
    Value value;
    visit_content_type(type, [&]<class Content>(std::type_identity<Content>) { value = Content{}; });
    return value;
}

Value convert(const Value& value, Type type) {
    // Besides saving work, this keeps large integers exact: an Int asked for as an Int does not
    // pass through a double, which is exact only up to 2 to the power of 53.
    if (value.type() == type) return value;
    if (type == Type::Bool) return to_float(value) != 0;
    // The fraction is dropped toward zero, so 2.9 gives 2 and -2.9 gives -2.
    if (type == Type::Int) return round_toward_zero<std::int64_t>(to_float(value));
    if (type == Type::Float) return to_float(value);
    if (type == Type::String) return value.text();
    if (type == Type::StringName && value.type() == Type::String) return StringName{value.text()};
    if (type == Type::Vector2 && value.type() == Type::Vector2i) {
        const auto [x, y] = value.as<Vector2i>();
        return Vector2{static_cast<float>(x), static_cast<float>(y)};
    }
    if (type == Type::Vector3 && value.type() == Type::Vector3i) {
        const auto [x, y, z] = value.as<Vector3i>();
        return Vector3{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }
    // Pairs without a rule end here, so a Vector3 asked for as a Color gives the default Color.
    return type == Type::Array || is_packed_array(type) ? to_sequence(value, type) : default_value(type);
}

}  // namespace ithmoor::host
