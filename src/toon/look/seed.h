#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace ithmoor::toon {

/// Each choice that a look leaves open is drawn under a salt of its own. Changing one changes everybody's character.
enum class Salt : std::uint32_t {
    Height = 0xFA8CFC2D,
    LegLength = 0x98C475E6,
    Nose = 0x9E3779B9,
    Brow = 0xDAA66D2B,
    Mouth = 0x3C6EF372,
    Lashes = 0x8FF34781,
    BeardedMouth = 0x3A5A1A31,
    Afro = 0x5384540F,
    Freckles = 0x93517213,
    Scar = 0x3188EBCC,
    EarlyAgeLines = 0x56E27EA1,
    AgeLines = 0xF519F85A,
    MouthWidth = 0x850D3FDB,
    MouthRise = 0x2344B994,
    MouthSlant = 0xC17C334D,
    MouthDroop = 0x5FB3AD06,
    MouthWeight = 0xFDEB26BF,
    MouthSide = 0x9C22A078,
    HouseColour = 0x28B7BD67,
    SecondHouseColour = 0xC6EF3720,
    Quirk = 0x96AF9CA5,  ///< What sets one character's way of moving apart.
};

/// One draw, from 0 to 1 with both ends possible. The mixing is the finaliser of MurmurHash3.
[[nodiscard]] constexpr float roll(std::uint32_t seed, Salt salt) {
    std::uint32_t bits = seed ^ static_cast<std::uint32_t>(salt);
    bits = (bits ^ bits >> 16) * 0x85EBCA6B;
    bits = (bits ^ bits >> 13) * 0xC2B2AE35;
    return static_cast<float>((bits & 0xFFFF) ^ bits >> 16) / 65535;
}

/// The entry of a table that a roll falls on; a roll of 1 takes the last.
template <class T, std::size_t COUNT>
[[nodiscard]] constexpr const T& pick(const T (&choices)[COUNT], float rolled) {
    return choices[std::min(static_cast<std::size_t>(COUNT * rolled), COUNT - 1)];
}

}  // namespace ithmoor::toon
