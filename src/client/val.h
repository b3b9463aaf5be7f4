#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "base/named_enum.h"
#include "protocol/geometry.h"

namespace ithmoor::client {

/// A value for scripts, built without the engine. The constructors are the conventions of every dictionary that scripts
/// read, so a builder only lists keys and fields: `Val::Map{{"kind", offer.kind}, {"price", offer.price}}`.
class Val {
public:
    using Int = std::int64_t;
    using Float = double;
    using Bool = bool;
    using Str = std::string;

    /// A word that is fixed in the program; a StringName to scripts.
    struct Name {
        std::string_view text;
    };

    struct Color {
        std::uint32_t rgb = 0;  ///< 0xRRGGBB.
    };

    /// Reaches scripts in metres, through the floor frames of that moment.
    using Pos = protocol::Pos;

    using List = std::vector<Val>;

    /// Keys are fixed in the program and keep their order.
    struct Entry;
    using Map = std::vector<Entry>;

    using Any = std::variant<Int, Float, Bool, Str, Name, Color, Pos, List, Map>;

    Val(Int number);
    Val(Float number);
    Val(Bool flag);
    Val(Str text);
    Val(const char* text);
    Val(Name name);
    Val(Color color);
    Val(Pos pos);
    Val(List list);
    Val(Map map);

    template <std::integral Number>
    Val(Number number) : Val(static_cast<Int>(number)) {}
    template <NamedEnum Enum>
    Val(Enum value) : Val(Name{name_of(value)}) {}

    // What is absent reads as -1, the empty text or the empty name.
    template <std::unsigned_integral Number>
    Val(std::optional<Number> number) : Val(number ? Int{*number} : Int{-1}) {}
    Val(const std::optional<Str>& text) : Val(text.value_or("")) {}
    template <NamedEnum Enum>
    Val(std::optional<Enum> value) : Val(value ? Name{name_of(*value)} : Name{}) {}

    Val(const Val& other);
    Val(Val&& other) noexcept;
    Val& operator=(const Val& other);
    Val& operator=(Val&& other) noexcept;
    ~Val();

    [[nodiscard]] const Any& any() const { return any_; }

private:
    Any any_;
};

struct Val::Entry {
    std::string_view key;
    Val value;
};

/// One element for each of `records`, in their order.
template <class Records, class Convert>
[[nodiscard]] Val::List list_of(const Records& records, Convert convert) {
    Val::List list;
    list.reserve(records.size());
    for (const auto& record : records) list.emplace_back(convert(record));
    return list;
}

}  // namespace ithmoor::client
