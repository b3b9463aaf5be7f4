/*
 * Builds the table of functions by which the library creates, copies, converts, reads and destroys
 * values in its own memory. `read_raw` and `variant_at` give a `Value` for such memory, `lend_raw`
 * puts one there and `destroy_raw` ends it; `Type::Nil` as their type means a whole variant. Where
 * the library asks for a function by type, it gets one with the type built in. Misuse ends the
 * process, whereas malformed UTF-8 is logged in the engine state and mended.
 */
#include <algorithm>
#include <array>

#include "base/utf8.h"
#include "host/engine_state.h"
#include "host/interface.h"
#include "host/raw_value.h"

namespace ithmoor::host {
namespace {

using Constructor = void (*)(void* raw, Arguments arguments);
using Destructor = void (*)(void* live);
using Converter = void (*)(void* raw, const void* from);

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

/// The library calls these without saying which type it means, so each type has functions of its own.
struct TypeFunctions {
    Constructor construct;
    Constructor copy;
    Destructor destroy;
    Converter to_variant;
    Converter from_variant;
};

// Lambdas without captures turn into the plain function pointers that `TypeFunctions` holds; hence
// the type is a template argument and not a captured variable.
template <Type TYPE>
constexpr TypeFunctions FUNCTIONS_OF{
    .construct = [](void* raw, Arguments) { lend_raw(TYPE, raw, default_value(TYPE)); },
    .copy = [](void* raw, Arguments arguments) { lend_raw(TYPE, raw, read_raw(TYPE, arguments[0])); },
    .destroy = [](void* live) { destroy_raw(TYPE, live); },
    .to_variant = [](void* raw, const void* value) { lend_raw(Type::Nil, raw, read_raw(TYPE, value)); },
    .from_variant = [](void* raw, const void* variant) { lend_raw(TYPE, raw, convert(variant_at(variant), TYPE)); },
};

const TypeFunctions& functions_of(Type type) {
    // The array has an entry for every number from 0 to 37, gaps included, so that a type's number
    // is its index.
    static constexpr auto BY_NUMBER = []<int... NUMBER>(std::integer_sequence<int, NUMBER...>) {
        return std::array{FUNCTIONS_OF<static_cast<Type>(NUMBER)>...};
    }
    (std::make_integer_sequence<int, TYPE_NUMBER_COUNT>{});
    // Must precede the lookup: the empty name turns away gaps such as 8 and numbers outside the
    // array such as -1.
    require(type != Type::Nil && !type_name(type).empty(), "functions were asked for that no type has");
    return BY_NUMBER[static_cast<std::size_t>(type)];
}

template <Type TO, Type FROM>
void construct_converted(void* raw, Arguments arguments) {
    lend_raw(TO, raw, convert(read_raw(FROM, arguments[0]), TO));
}

// Index 0 makes a default value, 1 a copy, and 2 a conversion, which just String and StringName
// have, from each other.
Constructor get_constructor(Type type, std::int32_t index) {
    if (index == 0) return functions_of(type).construct;
    if (index == 1) return functions_of(type).copy;
    if (index == 2 && type == Type::String) return construct_converted<Type::String, Type::StringName>;
    if (index == 2 && type == Type::StringName) return construct_converted<Type::StringName, Type::String>;
    violation("an unknown constructor was asked for", type_name(type));
}

Destructor get_destructor(Type type) { return is_opaque(type) ? functions_of(type).destroy : nullptr; }
Converter get_to_variant(Type type) { return functions_of(type).to_variant; }
Converter get_from_variant(Type type) { return functions_of(type).from_variant; }

void copy_variant(void* raw, const void* variant) { lend_raw(Type::Nil, raw, variant_at(variant)); }
void destroy_variant(void* live) { destroy_raw(Type::Nil, live); }
Type get_type(const void* variant) { return variant_at(variant).type(); }
void get_type_name(Type type, void* raw) { lend_raw(Type::String, raw, type_name(type)); }
CBool can_convert_strict(Type from, Type to) { return converts_strictly(from, to); }

void stringify(const void* variant, void* live_string) {
    // The target already holds a String, unlike the raw memory elsewhere, so that one is ended
    // before its place is taken.
    destroy_raw(Type::String, live_string);
    lend_raw(Type::String, live_string, variant_at(variant).text());
}

std::string decode(const char* bytes, std::int64_t length) {
    require(bytes && length >= 0, "a text was passed without its bytes");
    std::string_view text(bytes, length);
    // A NUL ends the text early: "ab\0cd" with length 5 gives "ab". Without one, `find` returns
    // npos and `substr` keeps everything.
    text = text.substr(0, text.find('\0'));
    if (text.starts_with(BYTE_ORDER_MARK)) text.remove_prefix(BYTE_ORDER_MARK.size());
    if (utf8::is_valid(text)) return std::string(text);

    // Logged once for a text, however many bad sequences it has; the loop then rebuilds it
    // character by character.
    engine().errors.emplace_back("Unicode parsing error");
    std::string mended;
    while (!text.empty()) utf8::append(mended, utf8::pop_front(text));
    return mended;
}

std::int64_t new_string(void* raw, const char* bytes, std::int64_t length) {
    lend_raw(Type::String, raw, decode(bytes, length));
    return 0;
}

void new_string_name(void* raw, const char* bytes, std::int64_t length) {
    lend_raw(Type::StringName, raw, StringName{decode(bytes, length)});
}

std::int64_t string_to_utf8(const void* string, char* out, std::int64_t room) {
    const std::string& text = content_at<std::string>(string);
    // Copies at most `room` bytes and adds no terminator, while the result is the full length.
    // With 5 bytes of text and room for 3, it writes 3 and returns 5; a null `out` just asks for
    // the size.
    if (out) text.copy(out, room);
    return std::ssize(text);
}

template <std::vector<std::string> EngineState::*LOG>
void print(const char* text, const char* function, const char* file, std::int32_t /*line*/, CBool /*notify_editor*/) {
    require(text && function && file, "a null text was logged");
    (engine().*LOG).emplace_back(text);
}

}  // namespace

std::vector<NamedFunction> value_functions() {
    return {
        {"variant_get_ptr_constructor", get_constructor},
        {"variant_get_ptr_destructor", get_destructor},
        {"get_variant_from_type_constructor", get_to_variant},
        {"get_variant_to_type_constructor", get_from_variant},
        {"variant_new_copy", copy_variant},
        {"variant_destroy", destroy_variant},
        {"variant_get_type", get_type},
        {"variant_get_type_name", get_type_name},
        {"variant_can_convert_strict", can_convert_strict},
        {"variant_stringify", stringify},
        {"string_new_with_utf8_chars_and_len2", new_string},
        {"string_name_new_with_utf8_chars_and_len", new_string_name},
        {"string_to_utf8_chars", string_to_utf8},
        {"print_error", &print<&EngineState::errors>},
        {"print_warning", &print<&EngineState::warnings>},
    };
}

}  // namespace ithmoor::host
