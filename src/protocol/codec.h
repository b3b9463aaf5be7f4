/*
 * Turns values into bytes and back, with matching `write` and `read` overloads for each kind of
 * type. Lists, optionals, records and unions recurse into the overloads of what they hold. Nothing
 * on the wire names a field or its type, so both sides must agree on the order and the encoding.
 * The reader checks the bytes left before it moves forward, and a refusal travels up through the
 * callers as false.
 */
#pragma once

#include <algorithm>
#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/named_enum.h"
#include "base/utf8.h"
#include "protocol/little_endian.h"
#include "protocol/schema.h"
#include "protocol/wire.h"

// How each type travels; docs/protocol.md says it in words. Slow to compile for a whole message: use wire.h for those.

namespace ithmoor::protocol::wire {

// Set on each byte of a varint but the last. The other seven bits carry the number, lowest group
// first.
inline constexpr std::uint8_t VARINT_MORE = 0x80;
inline constexpr std::uint8_t VARINT_BITS = 0x7F;

/// Appends values to a buffer.
class Writer {
public:
    explicit Writer(Bytes& out) : out_(out) {}

    void write_varint(std::uint64_t number) {
        // The cast keeps only the low byte. For example, 300 gives AC with the flag set, then 300
        // >> 7 = 2 gives 02.
        for (; number >= VARINT_MORE; number >>= 7) out_.push_back(static_cast<std::uint8_t>(number | VARINT_MORE));
        out_.push_back(static_cast<std::uint8_t>(number));
    }

    void write(bool flag) { out_.push_back(flag ? 1 : 0); }
    void write(std::uint8_t byte) { out_.push_back(byte); }
    void write(std::uint16_t number) { write_little_endian(number); }
    void write(std::uint32_t number) { write_varint(number); }
    void write(double number) { write_little_endian(std::bit_cast<std::uint64_t>(number)); }

    void write(std::int32_t number) {
        const std::int64_t wide = number;
        // Zigzag keeps small negative numbers short: 3 becomes 6, and -3 becomes -6 ^ -1 = 5. The
        // wider type keeps the doubling from overflowing.
        write_varint(static_cast<std::uint64_t>((wide << 1) ^ (wide >> 63)));
    }

    void write(const std::string& text) {
        write_varint(text.size());
        out_.insert(out_.end(), text.begin(), text.end());
    }

    template <NamedEnum Enum>
    void write(Enum value) {
        write_varint(index_of(value));
    }

    template <class T>
    void write(const std::optional<T>& value) {
        write(value.has_value());
        if (value) write(*value);
    }

    template <class T>
    void write(const std::vector<T>& items) {
        write_varint(items.size());
        for (const T& item : items) write(item);
    }

    template <Record T>
    void write(const T& record) {
        require_every_member<T>();
        // The comma fold runs from left to right, so fields leave in the order of the tie.
        std::apply([&](const auto&... field) { (write(field), ...); }, T::fields(record));
    }

    template <TaggedUnion T>
    void write(const T& value) {
        // No length follows the tag, so a reader that does not know the case cannot skip it.
        write_varint(value.index());
        std::visit([&](const auto& held) { write(held); }, value);
    }

private:
    template <std::unsigned_integral Bits>
    void write_little_endian(Bits bits) {
        out_.resize(out_.size() + sizeof bits);
        // The address is taken after the resize, which may have moved the buffer.
        store_little_endian(bits, &out_[out_.size() - sizeof bits]);
    }

    // Not owned: the buffer must outlive the writer.
    Bytes& out_;
};

/// Takes values off the front of untrusted bytes. Each `read` fills a default-made value; once one has returned false,
/// `error` says why and the reader is spent.
class Reader {
public:
    /// A count is only a claim until its items have arrived, so no list reserves more than this ahead.
    static constexpr std::size_t MAX_RESERVED_ITEMS = 64;

    // Keeps pointers into the caller's bytes, which must stay in place while the reader is in use.
    explicit Reader(ByteView bytes) : next_(bytes.data()), end_(bytes.data() + bytes.size()) {}

    [[nodiscard]] std::size_t bytes_left() const { return static_cast<std::size_t>(end_ - next_); }
    [[nodiscard]] const WireError& error() const { return error_; }

    /// Accepts a number that is written longer than it need be.
    bool read_varint(std::uint64_t& number) {
        number = 0;
        std::uint8_t byte = 0;
        // Nine bytes fill bits 0 to 62. A tenth has room only for bit 63, so a value above 1 there
        // is refused.
        for (int shift = 0; shift < 63; shift += 7) {
            if (!read(byte)) return false;
            number |= static_cast<std::uint64_t>(byte & VARINT_BITS) << shift;
            if (byte < VARINT_MORE) return true;
        }
        if (!read(byte)) return false;
        number |= std::uint64_t{byte} << 63;
        return byte <= 1 || refuse(WireError::OutOfRange);
    }

    bool read(std::uint8_t& byte) {
        if (next_ == end_) return refuse(WireError::TooShort);
        byte = *next_++;
        return true;
    }

    bool read(bool& flag) {
        std::uint8_t byte = 0;
        if (!read(byte)) return false;
        flag = byte == 1;
        return byte <= 1 || refuse(WireError::BadFlag, byte);
    }

    bool read(std::uint16_t& number) { return read_little_endian(number); }

    bool read(std::uint32_t& number) {
        std::uint64_t wide = 0;
        if (!read_varint(wide)) return false;
        number = static_cast<std::uint32_t>(wide);
        // The cast drops the high bits, so a number that does not fit no longer equals the wide
        // one: 2^32 would become 0.
        return number == wide || refuse(WireError::OutOfRange);
    }

    /// Zigzag maps the signed 32-bit range onto exactly the unsigned one.
    bool read(std::int32_t& number) {
        std::uint32_t zigzag = 0;
        if (!read(zigzag)) return false;
        // Undoes the zigzag: 5 gives 2 ^ 0xFFFFFFFF, which is -3, and 6 gives 3 ^ 0.
        number = static_cast<std::int32_t>((zigzag >> 1) ^ (0 - (zigzag & 1)));
        return true;
    }

    bool read(double& number) {
        std::uint64_t bits = 0;
        if (!read_little_endian(bits)) return false;
        number = std::bit_cast<double>(bits);
        return true;
    }

    bool read(std::string& text) {
        std::uint64_t length = 0;
        if (!read_length(length)) return false;
        // `read_length` has already checked that this many bytes are left. The text is copied
        // before its UTF-8 check, so it is filled even when refused.
        text.assign(reinterpret_cast<const char*>(next_), length);
        next_ += length;
        return utf8::is_valid(text) || refuse(WireError::BadText);
    }

    template <NamedEnum Enum>
    bool read(Enum& value) {
        std::uint64_t index = 0;
        if (!read_tag(index, enum_count<Enum>, enum_type_name<Enum>)) return false;
        // The range check covers only the count, so the enumerators must run from 0 without gaps.
        value = static_cast<Enum>(index);
        return true;
    }

    template <class T>
    bool read(std::optional<T>& value) {
        bool present = false;
        // An absent value leaves the optional untouched, which is why it has to start out empty.
        return read(present) && (!present || read(value.emplace()));
    }

    /// Flattened: with an item's whole decoder inside the loop, a tick decodes in half the time.
    template <class T>
    [[gnu::flatten]] bool read(std::vector<T>& items) {
        std::uint64_t count = 0;
        if (!read_length(count)) return false;
        // A claimed count of 1000 reserves room for 64 items; the list then grows as items really
        // arrive.
        items.reserve(std::min<std::size_t>(count, MAX_RESERVED_ITEMS));
        for (; count > 0; --count) {
            if (!read(items.emplace_back())) return false;
        }
        return true;
    }

    template <Record T>
    bool read(T& record) {
        require_every_member<T>();
        // Stops at the first field that fails, leaving the earlier ones filled and the later ones
        // untouched.
        return std::apply([&](auto&... field) { return (read(field) && ...); }, T::fields(record));
    }

    template <TaggedUnion T>
    bool read(T& value) {
        constexpr std::size_t CASES = std::variant_size_v<typename T::Variant>;
        std::uint64_t tag = 0;
        return read_tag(tag, CASES, T::TYPE_NAME) && read_case(value, tag, std::make_index_sequence<CASES>());
    }

private:
    bool refuse(WireError::Kind kind, std::uint64_t number = 0, std::string_view type_name = {}) {
        error_ = {kind, number, type_name};
        return false;
    }

    template <std::unsigned_integral Bits>
    bool read_little_endian(Bits& bits) {
        if (bytes_left() < sizeof bits) return refuse(WireError::TooShort);
        bits = load_little_endian<Bits>(next_);
        next_ += sizeof bits;
        return true;
    }

    bool read_length(std::uint64_t& length) {
        // For a list this compares items with bytes, which is right as long as each item takes at
        // least one byte.
        return read_varint(length) && (length <= bytes_left() || refuse(WireError::BadLength));
    }

    bool read_tag(std::uint64_t& tag, std::size_t count, std::string_view type_name) {
        return read_varint(tag) && (tag < count || refuse(WireError::BadVariant, tag, type_name));
    }

    template <class T, std::size_t... TAGS>
    bool read_case(T& value, std::uint64_t tag, std::index_sequence<TAGS...>) {
        // Only the matching tag makes its case and reads into it. If that read fails, no other tag
        // matches and the whole fold is false.
        return ((tag == TAGS && read(value.template emplace<TAGS>())) || ...);
    }

    const std::uint8_t* next_;
    const std::uint8_t* end_;
    WireError error_;
};

}  // namespace ithmoor::protocol::wire
