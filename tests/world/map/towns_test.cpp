/*
 * Holds the two towns of the catalogue to a fixed table of list sizes and hashes, then puts them
 * through the wire codec and the walking rules. The parameterised tests run once for each row of
 * the table and share a fixture that loads the map by its id. The tests after them check that an
 * id has to match exactly, and look at brindlecross alone: its flights of stairs and the names of
 * its places.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "protocol/codec.h"
#include "protocol/server_msg.h"
#include "protocol/wire.h"
#include "world/floors.h"
#include "world/indexed_layout.h"
#include "world/map/brindlecross/place_names.h"
#include "world/map/catalogue.h"
#include "world/map/vocabulary.h"

namespace ithmoor::world::map {
namespace {

using protocol::ServerMsg;

struct Counts {
    std::size_t walls, waters, prop_obstacles, areas, landmarks, surfaces, props, doors, floors, stairs;

    bool operator==(const Counts&) const = default;
};

struct TownCase {
    std::string_view id;
    Counts counts;
    std::uint64_t fingerprint;
};

// The fingerprints come from a separate calculation of each map. They change with any entry of any list, so a new one
// means that the server's map has to change too.
// clang-format off
constexpr TownCase TOWNS[] = {
    // id             walls waters prop_obstacles areas landmarks surfaces props doors floors stairs
    {"kingsford",    {505,  15,    3731,          13,   141,      136,     2707, 93,   0,     0},  0x2408DA492E735DE8},
    {"brindlecross", {236,  6,     4022,          7,    60,       123,     1705, 35,   10,    20}, 0x60F34E18A2FD7701},
};
// clang-format on

Counts counts_of(const MapLayout& map) {
    const auto obstacles = [&](ObstacleKind kind) -> std::size_t {
        return std::ranges::count(map.obstacles, kind, &Obstacle::kind);
    };
    // Filled by position, so the order must follow the fields of Counts. All ten have the same
    // type, and a swap would still compile.
    return {obstacles(ObstacleKind::Wall),
            obstacles(ObstacleKind::Water),
            obstacles(ObstacleKind::Prop),
            map.areas.size(),
            map.landmarks.size(),
            map.surfaces.size(),
            map.props.size(),
            map.doors.size(),
            map.floors.size(),
            map.stairs.size()};
}

/// The 64-bit FNV-1a hash of a map's wire form.
std::uint64_t fingerprint_of(const MapLayout& map) {
    protocol::Bytes bytes;
    protocol::wire::Writer{bytes}.write(map);
    std::uint64_t hash = 0xCBF29CE484222325;
    // The xor comes before the multiplication, as the 1a variant has it. The product wraps at 64
    // bits, which is part of the hash and well defined for unsigned numbers.
    for (const std::uint8_t byte : bytes) hash = (hash ^ byte) * 0x100000001B3;
    return hash;
}

class EachTown : public testing::TestWithParam<TownCase> {
protected:
    // GoogleTest builds a new fixture for each test, so each one looks its map up afresh. An
    // unknown id makes value() throw, and the test fails before its body runs.
    const MapLayout map_ = by_id(GetParam().id).value();
};

// The id becomes the end of the test's name, so it has to be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Towns, EachTown, testing::ValuesIn(TOWNS),
                         [](const auto& town) { return std::string{town.param.id}; });

// The counts tell which list has grown or shrunk; the fingerprint also catches a changed entry in
// a list of the same length. The last line asks the catalogue a second time and wants an equal
// map.
TEST_P(EachTown, IsExactlyTheAgreedMap) {
    EXPECT_EQ(map_.name, GetParam().id);
    EXPECT_EQ(counts_of(map_), GetParam().counts);
    EXPECT_EQ(fingerprint_of(map_), GetParam().fingerprint);
    EXPECT_TRUE(by_id(GetParam().id) == map_);
}

TEST_P(EachTown, SurvivesTheWire) {
    protocol::Bytes bytes;
    protocol::wire::encode(ServerMsg{ServerMsg::Welcome{.map = map_}}, bytes);
    const ServerMsg received = protocol::wire::from_bytes<ServerMsg>(bytes).value();
    EXPECT_TRUE(received.as<ServerMsg::Welcome>()->map == map_);
}

// A doorway must be closed by its door alone: its centre is blocked while doors count and free
// once they are ignored, so no wall or prop may cover it.
TEST_P(EachTown, HasAWalkableSpawnAndDoorways) {
    const IndexedLayout indexed{map_};
    EXPECT_TRUE(is_walkable(indexed, map_.spawn));
    for (const protocol::Door& door : map_.doors) {
        EXPECT_FALSE(is_walkable(indexed, door.rect.center())) << door.building;
        EXPECT_TRUE(is_walkable_through_doors(indexed, door.rect.center())) << door.building;
    }
}

// The lookup neither folds case nor trims spaces.
TEST(Catalogue, IdMustMatchExactly) {
    for (const std::string_view id : {"", "Kingsford", "kingsford "}) EXPECT_FALSE(by_id(id)) << id;
}

TEST(Brindlecross, EveryFlightIsFreeOnBothStoreys) {
    const IndexedLayout indexed{by_id("brindlecross").value()};
    for (const protocol::Stair& stair : indexed.layout().stairs) {
        // A flight on level 1 is looked for 200000 further along x, and one on level 0 at its own
        // rectangle.
        const Pos middle = floors::shifted(stair.rect, stair.level * 200000, 0).center();
        EXPECT_TRUE(is_walkable(indexed, middle)) << stair.building;
        // Compares addresses, so the loop has to run over the indexed layout's own stairs and not
        // over a copy.
        EXPECT_EQ(floors::stair_at(indexed, middle), &stair) << stair.building;
    }
}

TEST(Brindlecross, EveryLandmarkAndAreaHasAName) {
    const MapLayout map = by_id("brindlecross").value();
    const auto is_named = [](std::string_view key) { return brindlecross::name(key, Language::English).has_value(); };
    for (const Landmark& landmark : map.landmarks) EXPECT_TRUE(is_named(landmark.name)) << landmark.name;
    for (const protocol::Area& area : map.areas) EXPECT_TRUE(is_named(area.label)) << area.label;
}

// A numbered key gets no name merely for its ending: barn_2 has one, bank_2 has none.
TEST(Brindlecross, PlacesOfOneKindShareAName) {
    EXPECT_EQ(brindlecross::name("gate_north_west", Language::English), "Gatehouse");
    EXPECT_EQ(brindlecross::name("gate", Language::Portuguese), "Guarita");
    EXPECT_EQ(brindlecross::name("barn_2", Language::Portuguese), "Barracão");
    EXPECT_FALSE(brindlecross::name("homestead", Language::English));
    EXPECT_FALSE(brindlecross::name("bank_2", Language::English));
}

}  // namespace
}  // namespace ithmoor::world::map
