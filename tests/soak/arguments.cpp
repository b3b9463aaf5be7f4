/*
 * Makes up argument values at random, fit or unfit for a given parameter. `suited_to` goes by the
 * parameter's name first and by its type after that, while `unsuited_to` draws until a value's
 * type does not convert. Both rest on `of_type`, which calls itself through `anything` to fill
 * containers, with `depth` as the brake. `usually` spoils a share of the entries inside tickets
 * and looks, so that a mostly sound dictionary carries a few wrong ones.
 */
#include "soak/arguments.h"

#include <bit>
#include <limits>
#include <span>

#include "protocol/enums.h"
#include "toon/look/look.h"

namespace ithmoor::soak {
namespace {

using namespace host;
using namespace protocol;

// Containers made at this depth are empty, which ends the recursion: an array at depth 0 may hold
// arrays at depth 1, but arrays within those have no elements.
constexpr int DEEPEST = 2;

// `of_type` needs a case for each type listed here, or it throws.
constexpr Type TYPES[] = {Type::Nil,        Type::Bool,     Type::Int,        Type::Float,    Type::String,
                          Type::StringName, Type::NodePath, Type::Vector2,    Type::Vector2i, Type::Vector3,
                          Type::Color,      Type::Object,   Type::Dictionary, Type::Array,    Type::PackedStringArray};

constexpr std::string_view WORDS[] = {"kingsford", "brindlecross", "shrine", "stall", "tree",  "sit",    "crouch",
                                      "signup",    "pt-BR",        "rain",   "bob",   "guard", "smith",  "banker",
                                      "baker",     "crier",        "healer", "mage",  "elder", "courier"};

constexpr std::string_view ODD_TEXTS[] = {"",         " ",          "\t\n",          "/",
                                          "/g hello", "../..",      "{}{0}%s%n",     "Ana",
                                          "João",     "龍🐺",        "e\u0301\u0323", "\u1100\u1161",
                                          "\uFEFF",   "\U0010FFFF", "\u00A0\u200D"};

// `text` draws a list first and then a word from it, so a list that stands here twice comes up
// twice as often, however long it is.
constexpr std::span<const std::string_view> VOCABULARIES[] = {
    WORDS,
    WORDS,
    ODD_TEXTS,
    ODD_TEXTS,
    enum_names<ItemKind>,
    enum_names<SkillKind>,
    enum_names<SkillLock>,
    enum_names<ChatChannel>,
    enum_names<CombatKind>,
    enum_names<AbilityKind>,
};

}  // namespace

Arguments::Arguments(world::Dice& dice, std::string server_address)
    : dice_(dice), server_address_(std::move(server_address)) {}

Value Arguments::suited_to(const Parameter& parameter) {
    const std::string& name = parameter.name;
    if (name == "url") return url();
    if (name == "session_file") return session_file();
    if (name == "ticket") return ticket();
    if (name == "look" || name == "choices") return look();

    const Type other = dice_.among(TYPES);
    // Another type is passed only where it converts strictly to the parameter's own, so the call
    // still has to succeed.
    return of_type(converts_strictly(other, parameter.type) ? other : parameter.type, 0);
}

Value Arguments::unsuited_to(const Parameter& parameter) {
    for (;;) {
        // This ends only if the parameter refuses at least one of `TYPES`.
        if (Value value = anything(0); !converts_strictly(value.type(), parameter.type)) return value;
    }
}

Value Arguments::of_type(Type type, int depth) {
    const std::int32_t length = depth < DEEPEST ? dice_.between(0, 4) : 0;
    switch (type) {
        case Type::Nil: return {};
        case Type::Bool: return dice_.one_in(2);
        case Type::Int: return integer();
        case Type::Float: return real();
        case Type::String: return text();
        case Type::StringName: return StringName{text()};
        case Type::NodePath: return NodePath{text()};
        case Type::Vector2: return Vector2{coordinate(), coordinate()};
        case Type::Vector2i: return Vector2i{wrap<std::int32_t>(integer()), wrap<std::int32_t>(integer())};
        case Type::Vector3: return Vector3{coordinate(), coordinate(), coordinate()};
        case Type::Color: return Color{};
        case Type::Object: return Object();
        case Type::Dictionary: {
            const Value dictionary = Dictionary{};
            for (std::int32_t left = length; left > 0; --left) {
                const Value key = anything(DEEPEST);
                dictionary.set(key, anything(depth + 1));
            }
            return dictionary;
        }
        case Type::Array: {
            Array elements(length);
            for (Value& element : elements) element = anything(depth + 1);
            return elements;
        }
        case Type::PackedStringArray: {
            PackedStringArray texts(length);
            for (std::string& each : texts) each = dice_.one_in(5) ? text() : dice_.among(enum_names<SkillKind>);
            return texts;
        }
        default: throw std::logic_error("the soak cannot make a " + std::string(type_name(type)));
    }
}

Value Arguments::anything(int depth) { return of_type(dice_.among(TYPES), depth); }

Value Arguments::usually(Value sound) { return dice_.one_in(12) ? anything(1) : std::move(sound); }

std::int64_t Arguments::integer() {
    if (dice_.one_in(2)) return dice_.between(-1, dice_.among({2, 12, 300}));
    // Shifting 64 random bits right by 0 to 63 places gives numbers of very different sizes and
    // keeps the sign: a shift of 63 leaves 0 or -1.
    if (dice_.one_in(3)) return wrap<std::int64_t>(dice_.bits()) >> dice_.between(0, 63);
    const std::uint64_t power = std::uint64_t{1} << dice_.among({8, 16, 31, 32, 63});
    // Unsigned, because the largest power, 2^63, does not fit the signed type. With a power of 256
    // the edges are 255, 256 and 257, and `0 - edge` below makes -255, -256 and -257 of them.
    const std::uint64_t edge = power + dice_.between(-1, 1);
    return wrap<std::int64_t>(dice_.one_in(3) ? 0 - edge : edge);
}

double Arguments::real() {
    using Limits = std::numeric_limits<double>;
    // From -0.3 to 1.0, so negative values are the rarer ones. A share of 0.25 scaled by 24.0
    // gives 6.0.
    const double share = dice_.between(-300, 1000) / 1000.0;
    if (!dice_.one_in(4)) return share * dice_.among({0.05, 1.0, 24.0, 24.0, 400.0, 2e12});
    if (dice_.one_in(3)) return std::bit_cast<double>(dice_.bits());
    const double extreme = dice_.among({0.0, Limits::denorm_min(), 21'474'836.47, 0x1p63, 0x1p64, 3e38, Limits::max(),
                                        Limits::infinity(), Limits::quiet_NaN()});
    // The share lends only its sign here, so 0.0 may come out as -0.0 too.
    return share < 0 ? -extreme : extreme;
}

float Arguments::coordinate() { return static_cast<float>(real()); }

std::string Arguments::text() {
    std::string made(dice_.among(dice_.among(VOCABULARIES)));
    if (!dice_.one_in(8)) return made;
    const std::string_view tail = dice_.among(ODD_TEXTS);
    // A tail is added once, 30 times or 3000 times: `/g hello` 3000 times over is 24,000 bytes.
    for (std::int32_t left = dice_.among({1, 1, 30, 3000}); left > 0; --left) made += tail;
    return made;
}

std::string Arguments::url() {
    if (!dice_.one_in(8)) return server_address_;
    return dice_.among<std::string>({"", " ", "127.0.0.1:0", "ws://" + server_address_, " " + server_address_ + "\n"});
}

std::string Arguments::session_file() {
    if (dice_.one_in(8)) return "";
    // `a` and `./a` name the same file, so clients may meet on it. The name of 5000 characters is
    // longer than the usual Linux file systems take.
    return folder_ / dice_.among<std::string>({"a", "a", "./a", "龍", "", "a/b", "no/folder", std::string(5000, 'x')});
}

Value Arguments::ticket() {
    // Without a port a world is never looked up.
    const std::string world = dice_.one_in(8) ? dice_.among({"", "127.0.0.1", "127.0.0.1:0"}) : server_address_;
    // `world` is the one entry set without `usually` or `anything`, which keeps made-up text out
    // of the address.
    return Dictionary{{"ticket", usually("pass")}, {"world", world},      {"character_id", usually(7)},
                      {"session", anything(1)},    {"name", anything(1)}, {"coins", anything(1)}};
}

/// Also serves as a new character's choices, which share most keys with it.
Value Arguments::look() {
    // The same few looks again and again, so that caches and prepared figures are hit.
    if (dice_.one_in(2)) return Dictionary{{"skin", dice_.between(0, 1)}};

    // Starts with up to four random entries, which stay as stray keys unless a known key below
    // overwrites them.
    const Value look = of_type(Type::Dictionary, 1);
    for (const toon::LookByte& byte : toon::LOOK_BYTES) look.set(byte.name, usually(integer()));
    for (const std::string garment : {"top", "trousers", "shoes", "bag"}) {
        look.set(garment, usually(dice_.among(enum_names<ItemKind>)));
        look.set(garment + "_color", usually(integer()));
    }
    Array worn(dice_.between(0, 9));
    for (Value& item : worn) item = usually(worn_item());
    // A wrong value can sit at three levels: one field of an item, a whole item, or the whole
    // list.
    look.set("worn", usually(worn));
    if (dice_.one_in(3)) look.set("sliders", usually(Array{real(), real(), real(), real()}));
    return look;
}

Value Arguments::worn_item() {
    return Dictionary{{"slot", usually(dice_.among(enum_names<EquipSlot>))},
                      {"kind", usually(dice_.among(enum_names<ItemKind>))},
                      {"color", usually(integer())}};
}

}  // namespace ithmoor::soak
