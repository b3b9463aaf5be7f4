/*
 * Writes a look as one line of text by appending to a single buffer: first the byte fields from
 * their table, then the worn items, then the role and the two optional fields. Small overloads
 * turn floats, sliders and hair styles into text, and a template wraps them for optionals.
 */
#include <cmath>
#include <string>
#include <utility>

#include <fmt/compile.h>
#include <fmt/format.h>

#include "base/text.h"
#include "toon/look/look.h"

namespace ithmoor::toon {
namespace {

/// The shortest decimal that reads back the same, as in 1.0, 0.25, 1e-5 and 2.5e16.
std::string text_of(float number) {
    // Covers NaNs of either sign, so a sign bit makes no difference to the text.
    if (std::isnan(number)) return "NaN";
    std::string shortest = fmt::format("{}", number);
    if (const std::size_t mark = shortest.find('e'); mark != std::string::npos) {
        // fmt signs and pads the exponent; passing it through an integer turns 1e-05 into 1e-5 and
        // 2.5e+16 into 2.5e16.
        return fmt::format("{}e{}", shortest.substr(0, mark), std::stoi(shortest.substr(mark + 1)));
    }
    if (std::isfinite(number) && shortest.find('.') == std::string::npos) shortest += ".0";
    return shortest;
}

std::string text_of(const Sliders& sliders) {
    return fmt::format("[{}, {}, {}, {}]", text_of(sliders.stoutness), text_of(sliders.bust), text_of(sliders.height),
                       text_of(sliders.leg_length));
}

std::string_view text_of(Hair style) { return name_of(style); }

// Has to stay below the overloads it calls: argument-dependent lookup does not reach into an
// unnamed namespace, so only those already declared here are found.
template <class T>
std::string text_of(const std::optional<T>& value) {
    return value ? fmt::format("Some({})", text_of(*value)) : "None";
}

}  // namespace

// Every look-up in a cache of figures begins here, hence the compiled formats.
std::string Look::text() const {
    fmt::basic_memory_buffer<char, 1024> text;
    const fmt::appender out(text);
    fmt::format_to(out, FMT_COMPILE("Look {{ "));
    // Each byte field leaves a comma behind it, which is why the worn list follows without one. A
    // byte field that is not in the table would be absent from the key, and looks differing only
    // there would share it.
    for (const auto& [name, field] : LOOK_BYTES) fmt::format_to(out, FMT_COMPILE("{}: {}, "), name, this->*field);
    fmt::format_to(out, FMT_COMPILE("worn: ["));
    std::string_view separator;
    for (const WornItem& item : worn) {
        fmt::format_to(out, FMT_COMPILE("{}WornItem {{ slot: {}, kind: {}, color: {} }}"),
                       std::exchange(separator, ", "), quoted_form(item.slot), quoted_form(item.kind), item.color);
    }
    fmt::format_to(out, FMT_COMPILE("], role: {}, pinned: {}, hair_force: {} }}"), quoted_form(role), text_of(pinned),
                   text_of(hair_force));
    return fmt::to_string(text);
}

}  // namespace ithmoor::toon
