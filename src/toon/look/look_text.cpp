#include <cmath>
#include <iterator>
#include <string>

#include <fmt/format.h>

#include "base/text.h"
#include "toon/look/look.h"

namespace ithmoor::toon {
namespace {

/// The shortest decimal that reads back the same, as in 1.0, 0.25, 1e-5 and 2.5e16.
std::string text_of(float number) {
    if (std::isnan(number)) return "NaN";
    std::string shortest = fmt::format("{}", number);
    if (const std::size_t mark = shortest.find('e'); mark != std::string::npos) {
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

std::string text_of(const std::vector<WornItem>& worn) {
    std::string items;
    for (const WornItem& item : worn) {
        fmt::format_to(std::back_inserter(items), "{}WornItem {{ slot: {}, kind: {}, color: {} }}",
                       items.empty() ? "" : ", ", quoted_form(item.slot), quoted_form(item.kind), item.color);
    }
    return fmt::format("[{}]", items);
}

template <class T>
std::string text_of(const std::optional<T>& value) {
    return value ? fmt::format("Some({})", text_of(*value)) : "None";
}

}  // namespace

std::string Look::text() const {
    fmt::memory_buffer bytes;
    for (const auto& [name, field] : LOOK_BYTES) fmt::format_to(fmt::appender(bytes), "{}: {}, ", name, this->*field);
    return fmt::format("Look {{ {}worn: {}, role: {}, pinned: {}, hair_force: {} }}",
                       std::string_view(bytes.data(), bytes.size()), text_of(worn), quoted_form(role), text_of(pinned),
                       text_of(hair_force));
}

}  // namespace ithmoor::toon
