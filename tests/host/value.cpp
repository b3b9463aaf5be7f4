/*
 * Implements what `Value` must do by looking into its content: dictionary access, sizes, equality
 * and the conversion of string arrays. Dictionary access comes down to a linear scan that returns
 * a pointer into the content itself, so a write by `set` reaches every `Value` that shares the
 * handle.
 */
#include "host/value.h"

#include <stdexcept>

#include <fmt/format.h>

#include "host/content.h"
#include "host/object_table.h"

namespace ithmoor::host {
namespace {

// A 4-byte type, 4 bytes of padding and 16 of content make 24. The library reads these bytes
// itself, so a further member or a larger `Handle` must not compile.
static_assert(sizeof(Value) == 24 && alignof(Value) == 8);

const std::string* key_text(const Value& key) {
    if (key.type() == Type::String) return &key.as<std::string>();
    return key.type() == Type::StringName ? &key.as<StringName>().text : nullptr;
}

Value* find_text_entry(Dictionary& dictionary, std::string_view text) {
    for (auto& [key, value] : dictionary) {
        const std::string* const candidate = key_text(key);
        if (candidate && *candidate == text) return &value;
    }
    return nullptr;
}

// A const `Value` fixes the handle, not the content behind it, so the result may be mutable. The
// type check comes first because `handle()` is null for inline types.
Dictionary& entries_of(const Value& value) {
    value.expect(Type::Dictionary);
    return content_of<Dictionary>(*value.handle());
}

StringHandles string_handles(const PackedStringArray& texts) {
    StringHandles handles;
    for (const std::string& text : texts) handles.push_back(make_handle(text));
    return handles;
}

}  // namespace

Value::Value(const PackedStringArray& texts) : Value(string_handles(texts)) {}

// `type_` is declared first and thus initialised first, so the handle is still whole when its type
// is read.
Value::Value(Handle handle) : type_(handle.type()), handle_(std::move(handle)) {}

void Value::throw_wrong_type(Type expected) const {
    throw std::logic_error(fmt::format("{} is {}, not {}", text(), type_name(type_), type_name(expected)));
}

PackedStringArray Value::texts() const {
    PackedStringArray texts;
    for (const Handle& element : as<StringHandles>()) texts.push_back(content_of<std::string>(element));
    return texts;
}

std::size_t Value::size() const {
    std::size_t size = 0;
    const auto measure = [&]<class Sequence>(std::type_identity<Sequence>) { size = as<Sequence>().size(); };
    return visit_if_sequence(type_, measure) ? size : as<Dictionary>().size();
}

// `at` throws std::out_of_range, which is a `std::logic_error`, as callers are promised.
const Value& Value::operator[](std::size_t index) const { return as<Array>().at(index); }

const Value& Value::operator[](std::string_view key) const {
    const Value* const value = find_text_entry(entries_of(*this), key);
    if (!value) throw std::logic_error(fmt::format("the dictionary has no key \"{}\"", key));
    return *value;
}

bool Value::has(std::string_view key) const { return find_text_entry(entries_of(*this), key) != nullptr; }

std::vector<std::string> Value::keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : as<Dictionary>()) keys.push_back(key.text());
    return keys;
}

void Value::set(const Value& key, Value value) const { entry_for(entries_of(*this), key) = std::move(value); }

bool operator==(const Value& left, const Value& right) {
    if (left.type() != right.type()) return false;
    if (left.type() == Type::Nil) return true;
    if (left.type() == Type::Object) return object_id_of(left) == object_id_of(right);
    bool equal = false;
    visit_content_type(left.type(), [&]<class Content>(std::type_identity<Content>) {
        // The content is a list of handles here, so the strings behind them are compared.
        if constexpr (std::same_as<Content, StringHandles>) {
            equal = left.texts() == right.texts();
        } else {
            equal = left.as<Content>() == right.as<Content>();
        }
    });
    return equal;
}

Value* find_entry(Dictionary& dictionary, const Value& key) {
    // Text keys bypass operator==, which would hold the String "a" and the StringName "a" apart.
    if (const std::string* const text = key_text(key)) return find_text_entry(dictionary, *text);
    for (auto& [candidate, value] : dictionary) {
        if (candidate == key) return &value;
    }
    return nullptr;
}

Value& entry_for(Dictionary& dictionary, const Value& key) {
    Value* const value = find_entry(dictionary, key);
    // A missing key goes last with a nil value for the caller to fill. The reference holds only
    // until the dictionary grows again.
    return value ? *value : dictionary.emplace_back(key, Value()).second;
}

}  // namespace ithmoor::host
