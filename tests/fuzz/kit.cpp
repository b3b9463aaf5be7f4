// The kit reader, on any bytes: it must refuse them, or give pieces that are safe to dress a figure in.
#include <algorithm>
#include <cstdlib>

#include "toon/kit/reader.h"

namespace {

using namespace ithmoor;
using namespace ithmoor::toon;

// A figure's vertex data are parallel arrays, so all must be as long as the positions, and every
// index must fall below that count.
bool is_sound(const Piece& piece) {
    const std::size_t count = piece.positions.size();
    const auto names_bones = [](const Joints& joints) {
        // If the largest joint is in range, the others of that vertex are too.
        return index_of(*std::max_element(joints.begin(), joints.end())) < BONE_COUNT;
    };
    return piece.colours.size() == count && piece.zones.size() == count && piece.joints.size() == count &&
           piece.weights.size() == count && std::all_of(piece.joints.begin(), piece.joints.end(), names_bones) &&
           std::all_of(piece.indices.begin(), piece.indices.end(), [count](Index index) { return index < count; });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Result<Kit> kit = kit::parse({data, size});
    // Refusing the bytes is a good outcome; only a kit that was accepted has to be sound.
    if (!kit) return 0;
    for (const char* item : {"body", "gloves", "rucksack", "shield_arm"}) {
        for (const Level level : enum_values<Level>) {
            const std::span<const Piece> pieces = kit->item(item, Frame::Masculine, level);
            // Aborting is what makes the fuzzer record the input as a failure.
            if (!std::all_of(pieces.begin(), pieces.end(), is_sound)) std::abort();
        }
    }
    return 0;
}
