/*
 * Pins the encoding of the basic types byte by byte, then the text of each refusal. Good values go
 * through expect_travels_as, which checks both directions, and bad bytes go through refusal, which
 * gives the reader's error. The enum tests at the end fix the last number of several enums and the
 * sizes of the skill groups.
 */
#include "protocol/codec.h"

#include <limits>

#include <gtest/gtest.h>

#include "protocol/enums.h"

namespace ithmoor::protocol {
namespace {

// Writes the value and reads the given bytes back separately, so an error shared by writer and
// reader cannot hide. The reader must also use up all the bytes.
template <class T>
void expect_travels_as(const T& value, const Bytes& bytes) {
    Bytes written;
    wire::Writer(written).write(value);
    EXPECT_EQ(written, bytes);

    wire::Reader reader(bytes);
    T read{};
    EXPECT_TRUE(reader.read(read));
    EXPECT_EQ(read, value);
    EXPECT_EQ(reader.bytes_left(), 0U);
}

template <class T>
std::string refusal(const Bytes& bytes) {
    wire::Reader reader(bytes);
    T read{};
    return reader.read(read) ? "accepted" : reader.error().text();
}

// Builds ten bytes: nine copies and then the last.
Bytes nine_times(std::uint8_t byte, std::uint8_t last) {
    Bytes bytes(10, byte);
    bytes.back() = last;
    return bytes;
}

TEST(Codec, EachTypeHasItsEncoding) {
    expect_travels_as(true, {1});
    expect_travels_as(std::uint8_t{200}, {200});
    // Eight and sixteen bits travel at fixed width, low byte first; 32-bit numbers are varints.
    expect_travels_as(std::uint16_t{300}, {0x2C, 0x01});
    expect_travels_as(127U, {0x7F});
    expect_travels_as(128U, {0x80, 0x01});
    // 300 is 2 * 128 + 44: the low seven bits, 0x2C, gain the continuation bit and become 0xAC,
    // and 2 follows.
    expect_travels_as(300U, {0xAC, 0x02});
    expect_travels_as(4'294'967'295U, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F});
    // After the count, signed numbers alternate, so that small negatives stay short: 0, -1, 1, -2,
    // 2 become 0 to 4.
    expect_travels_as(std::vector{0, -1, 1, -2, 2}, {5, 0, 1, 2, 3, 4});
    expect_travels_as(std::numeric_limits<std::int32_t>::max(), {0xFE, 0xFF, 0xFF, 0xFF, 0x0F});
    expect_travels_as(std::numeric_limits<std::int32_t>::min(), {0xFF, 0xFF, 0xFF, 0xFF, 0x0F});
    expect_travels_as(1.5, {0, 0, 0, 0, 0, 0, 0xF8, 0x3F});
    expect_travels_as(std::string(), {0});
    expect_travels_as(std::string("é"), {2, 0xC3, 0xA9});
    expect_travels_as(std::optional<std::uint32_t>(), {0});
    expect_travels_as(std::optional(0U), {1, 0});
}

TEST(Codec, VarintsSpanSixtyFourBitsAndMayBePadded) {
    // Nine bytes carry 63 bits, so the tenth has room for bit 63 alone.
    const std::pair<Bytes, std::uint64_t> cases[] = {
        {{0x80, 0x00}, 0}, {nine_times(0x80, 1), std::uint64_t{1} << 63}, {nine_times(0xFF, 1), ~std::uint64_t{0}}};
    for (const auto& [bytes, expected] : cases) {
        // Starts at 1 so that the case expecting 0 proves the number was written.
        std::uint64_t number = 1;
        EXPECT_TRUE(wire::Reader(bytes).read_varint(number));
        EXPECT_EQ(number, expected);
    }
}

TEST(Codec, BadInputIsNamed) {
    EXPECT_EQ(refusal<std::uint32_t>(Bytes(9, 0x80)), "message ends too soon");
    EXPECT_EQ(refusal<Side>({}), "message ends too soon");
    EXPECT_EQ(refusal<double>(Bytes(7)), "message ends too soon");
    EXPECT_EQ(refusal<Side>(nine_times(0x80, 2)), "number out of range");
    // The fifth byte starts at bit 28, so 0x10 there means 2^32, one more than fits.
    EXPECT_EQ(refusal<std::uint32_t>({0x80, 0x80, 0x80, 0x80, 0x10}), "number out of range");
    EXPECT_EQ(refusal<std::int32_t>({0x80, 0x80, 0x80, 0x80, 0x10}), "number out of range");
    EXPECT_EQ(refusal<bool>({255}), "invalid flag byte 255");
    EXPECT_EQ(refusal<std::optional<bool>>({2, 0}), "invalid flag byte 2");
    EXPECT_EQ(refusal<std::string>({5, 'a', 'b', 'c', 'd'}), "length beyond the message");
    EXPECT_EQ(refusal<std::string>({2, 0xC3, 0x28}), "text is not UTF-8");
    // Three elements cannot fit in two bytes, so the count itself is refused. Below, a count of 2
    // passes that check, but the second number finds no bytes.
    EXPECT_EQ(refusal<std::vector<Side>>({3, 9, 9}), "length beyond the message");
    EXPECT_EQ(refusal<std::vector<std::uint16_t>>({2, 0, 0}), "message ends too soon");
    EXPECT_EQ(refusal<EquipSlot>({0xAC, 0x02}), "no EquipSlot variant 300");
    // The sixth byte starts at bit 35, so 0x20 means 2^40. Cut to 32 bits it would pass for
    // variant 0.
    EXPECT_EQ(refusal<Side>({0x80, 0x80, 0x80, 0x80, 0x80, 0x20}), "no Side variant 1099511627776");
}

TEST(Codec, AClaimedCountReservesLittle) {
    Bytes bytes(1'000'003, 9);
    // These three bytes are the varint 1,000,000 (64 + 4 * 128 + 61 * 16,384), which matches the
    // bytes that follow. The count is therefore plausible, and the read fails at the first 9,
    // which is no Side.
    std::copy_n(Bytes{0xC0, 0x84, 0x3D}.begin(), 3, bytes.begin());

    std::vector<Side> refused;
    EXPECT_FALSE(wire::Reader(bytes).read(refused));
    EXPECT_LE(refused.capacity(), 64U);

    Bytes accepted;
    EXPECT_TRUE(wire::Reader(bytes).read(accepted));
    EXPECT_EQ(accepted.size(), 1'000'000U);
}

TEST(Enums, EndWhereTheServersDo) {
    expect_travels_as(ErrorCode::DoorBlocked, {59});
    expect_travels_as(NoticeCode::YoungEndedRenounced, {15});
    expect_travels_as(ItemKind::DefeatBag, {15});
    expect_travels_as(PropKind::Hedge, {44});
    expect_travels_as(SkillKind::Discordance, {40});
    expect_travels_as(SurfaceKind::Field, {12});
    EXPECT_EQ(refusal<ErrorCode>({60}), "no ErrorCode variant 60");
    EXPECT_EQ(refusal<PropKind>({45}), "no PropKind variant 45");
}

TEST(Enums, SkillsFallIntoTheirGroups) {
    std::array<int, enum_count<SkillGroup>> sizes{};
    for (const SkillKind skill : enum_values<SkillKind>) ++sizes[index_of(group(skill))];
    // The sizes add up to 41, the skills numbered 0 to 40.
    EXPECT_EQ(sizes, (std::array{3, 9, 5, 9, 4, 4, 3, 4}));
    EXPECT_EQ(group(SkillKind::Healing), SkillGroup::Combat);
}

}  // namespace
}  // namespace ithmoor::protocol
