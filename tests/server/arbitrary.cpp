/*
 * Builds random messages by recursion over their types. Arbitrary makes an empty message and lends
 * its generator to a Filler, whose overloads pick a case of a union, walk the fields of a record
 * and end at numbers, texts, flags and enums. Every choice draws from that one generator, so the
 * order of the draws decides the result.
 */
#include "server/arbitrary.h"

#include <array>
#include <concepts>
#include <limits>

#include "base/numeric.h"
#include "protocol/client_msg.h"
#include "protocol/login.h"
#include "protocol/server_msg.h"

namespace ithmoor::server {
namespace {

using namespace protocol;

/// Fills a value of any wire type by walking its field lists.
class Filler {
public:
    explicit Filler(SplitMix64& random) : random_(random) {}

    void fill(bool& flag) { flag = below(2) == 1; }

    template <std::integral Int>
    void fill(Int& number) {
        using Limits = std::numeric_limits<Int>;
        const std::uint64_t bits = random_.next();
        const Int small = wrap<Int>(bits % 8);
        // A second draw picks among these eight: three give 0 to 7, and the rest reach further
        // out, up to both limits of the type.
        number = pick(std::array{small, small, small, wrap<Int>(bits % 20'000), wrap<Int>(0 - bits % 2'000),
                                 wrap<Int>(bits), Limits::min(), Limits::max()});
    }

    void fill(double& number) {
        using Limits = std::numeric_limits<double>;
        // Thousandths below 2e12. The whole number drawn stays under 2^53, so a double holds it
        // exactly.
        const double ordinary = static_cast<double>(below(2'000'000'000'000'000)) / 1000;
        number = pick(std::array{ordinary, ordinary, ordinary, -ordinary, 0.0, Limits::max(), -Limits::infinity(),
                                 Limits::quiet_NaN()});
    }

    void fill(std::string& text) {
        using namespace std::string_view_literals;
        // The sv suffix keeps the length, so the last word is one NUL character; as a plain C
        // string it would be empty.
        constexpr std::array WORDS{"down"sv, "guard"sv, "bank"sv, "Ana"sv,  "João"sv,
                                   "龍"sv,   "🐺"sv,     " "sv,    "\"\n"sv, "\0"sv};
        text.clear();
        for (std::size_t words = below(3); words > 0; --words) text += pick(WORDS);
    }

    template <NamedEnum Enum>
    void fill(Enum& value) {
        value = pick(enum_values<Enum>);
    }

    template <class T>
    void fill(std::optional<T>& value) {
        // On a 0 the value stays as it was, which means empty for a freshly made message.
        if (below(2) == 1) fill(value.emplace());
    }

    template <class T>
    void fill(std::vector<T>& items) {
        items.resize(below(4));
        for (T& item : items) fill(item);
    }

    template <Record T>
    void fill(T& record) {
        // fields returns references, so the record is filled in place, from left to right. Adding
        // a field shifts the draws of those after it.
        std::apply([&](auto&... field) { (fill(field), ...); }, T::fields(record));
    }

    template <TaggedUnion T>
    void fill(T& value) {
        fill_case(value, below(std::variant_size_v<typename T::Variant>));
    }

    template <TaggedUnion T>
    void fill_case(T& value, std::size_t tag) {
        fill_case(value, tag, std::make_index_sequence<std::variant_size_v<typename T::Variant>>());
    }

private:
    // Turns the run-time tag into a compile-time index by trying each in turn. A tag past the last
    // case matches none and leaves the value alone.
    template <class T, std::size_t... TAGS>
    void fill_case(T& value, std::size_t tag, std::index_sequence<TAGS...>) {
        ((tag == TAGS ? fill(value.template emplace<TAGS>()) : void()), ...);
    }

    std::uint64_t below(std::uint64_t limit) { return random_.next() % limit; }

    template <class T, std::size_t COUNT>
    T pick(const std::array<T, COUNT>& choices) {
        return choices[below(COUNT)];
    }

    // A reference, so the next message carries on the sequence instead of repeating it.
    SplitMix64& random_;
};

}  // namespace

template <class Message>
Message Arbitrary::message() {
    Message made;
    Filler(random_).fill(made);
    return made;
}

template <class Message>
Message Arbitrary::message(std::size_t tag) {
    Message made;
    Filler(random_).fill_case(made, tag);
    return made;
}

// The template bodies live in this file, so other files can link to just the message types
// instantiated here.
template ClientMsg Arbitrary::message();
template ClientMsg Arbitrary::message(std::size_t);
template ServerMsg Arbitrary::message();
template ServerMsg Arbitrary::message(std::size_t);
template LoginRequest Arbitrary::message();
template LoginRequest Arbitrary::message(std::size_t);
template LoginReply Arbitrary::message();
template LoginReply Arbitrary::message(std::size_t);

}  // namespace ithmoor::server
