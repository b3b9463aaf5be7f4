/*
 * Turns values into text for scripts and for test output. `Value::text` picks the `text_form`
 * overload for the content; containers pass their elements to `literal`, which marks strings and
 * string names and otherwise calls `text` again, so nested containers recurse through all three.
 */
#include <ostream>

#include <fmt/format.h>

#include "host/content.h"
#include "host/object_table.h"

namespace ithmoor::host {
namespace {

std::string literal(const Value& value);

std::string text_form(bool truth) { return truth ? "true" : "false"; }
std::string text_form(std::int64_t number) { return fmt::to_string(number); }

// A whole number gets ".0" so that it can't be mistaken for an Int: 2 becomes "2.0". A point, an
// exponent, "nan" or "inf" has a character outside the set, and such a text stays as it is.
std::string text_form(double number) {
    const std::string digits = fmt::to_string(number);
    return digits.find_first_not_of("-0123456789") == std::string::npos ? digits + ".0" : digits;
}

std::string text_form(const std::string& text) { return text; }
std::string text_form(const StringName& name) { return name.text; }
std::string text_form(const NodePath& path) { return path.text; }
std::string text_form(Vector2 v) { return fmt::format("({}, {})", v.x, v.y); }
std::string text_form(Vector2i v) { return fmt::format("({}, {})", v.x, v.y); }
std::string text_form(Vector3 v) { return fmt::format("({}, {}, {})", v.x, v.y, v.z); }
std::string text_form(Vector3i v) { return fmt::format("({}, {}, {})", v.x, v.y, v.z); }
std::string text_form(Quaternion q) { return fmt::format("({}, {}, {}, {})", q.x, q.y, q.z, q.w); }
std::string text_form(Color c) { return fmt::format("({}, {}, {}, {})", c.r, c.g, c.b, c.a); }
std::string text_form(Rect2 r) { return fmt::format("[P: ({}, {}), S: ({}, {})]", r.x, r.y, r.width, r.height); }

std::string text_form(const Aabb& box) {
    return fmt::format("[P: {}, S: {}]", text_form(box.position), text_form(box.size));
}

std::string text_form(const Transform3D& transform) {
    const auto& [first, second, third] = transform.rows;
    return fmt::format("[rows: {}, {}, {}, O: {}]", text_form(first), text_form(second), text_form(third),
                       text_form(transform.origin));
}

std::string text_form(const Dictionary& dictionary) {
    std::vector<std::string> entries;
    // Through `literal`, a String key and a StringName key look different, as in { "skin": 2,
    // &"top": 1 }. An empty dictionary gives two spaces between the braces.
    for (const auto& [key, value] : dictionary) entries.push_back(literal(key) + ": " + literal(value));
    return fmt::format("{{ {} }}", fmt::join(entries, ", "));
}

template <class Element>
std::string text_form(const std::vector<Element>& sequence) {
    std::vector<std::string> elements;
    // Wrapping widens the packed numbers: a float of 0.1 becomes a double and prints as
    // 0.10000000149011612. A Dictionary is a vector too, but the overload above is no template and
    // wins.
    for (const Element& element : sequence) elements.push_back(literal(Value(element)));
    return fmt::format("[{}]", fmt::join(elements, ", "));
}

std::string object_text(ObjectId id) {
    if (id == 0) return "<Object#null>";
    // A nonzero id that the table doesn't know counts as a freed object.
    const ObjectState* const object = find_object(id);
    return object ? fmt::format("<{}#{}>", object->class_name(), id) : "<Freed Object>";
}

std::string literal(const Value& value) {
    if (value.type() == Type::String) return fmt::format("\"{}\"", value.text());
    return value.type() == Type::StringName ? fmt::format("&\"{}\"", value.text()) : value.text();
}

}  // namespace

std::string Value::text() const {
    if (type_ == Type::Nil) return "<null>";
    if (type_ == Type::Object) return object_text(object_id_of(*this));
    std::string text;
    visit_content_type(type_, [&]<class Content>(std::type_identity<Content>) { text = text_form(as<Content>()); });
    return text;
}

std::ostream& operator<<(std::ostream& out, const Value& value) { return out << literal(value); }

}  // namespace ithmoor::host
