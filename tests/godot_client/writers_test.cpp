/*
 * Checks the dictionaries that the extension library makes of maps and appearances. A test fills a
 * protocol record, the fixture encodes it to wire bytes and hands them as an Array to a static
 * method of the library, and the library decodes them and returns a dictionary. The expected
 * values are written by hand in metres and script types. One test first sends frames with
 * "set_frames", which has to come before the "map" call that depends on them.
 */
#include <limits>

#include <gmock/gmock.h>

#include "host/host.h"
#include "protocol/character.h"
#include "protocol/codec.h"
#include "protocol/map_layout.h"

namespace ithmoor::host {
namespace {

using protocol::MapLayout;
using protocol::PropKind;
using protocol::Side;
using enum protocol::ObstacleKind;
using testing::ElementsAre;

// The record gives two corners in hundredths of a metre, the dictionary a position and a size in
// metres: x runs from 100 to 400, so it starts at 1 and is 3 wide, and the other axis runs from
// 200 to 600, so it starts at 2 and is 4 long.
constexpr protocol::Rect SQUARE{100, 200, 400, 600};
constexpr Rect2 SQUARE_IN_METRES{1, 2, 3, 4};

class Writers : public testing::Test {
protected:
    Value call(std::string_view method, const auto& record) {
        protocol::Bytes bytes;
        // Encoding with the real codec means that a record passes through the same wire form on
        // its way in as any decoded one, wrapped numbers included.
        protocol::wire::Writer{bytes}.write(record);
        return host_.call_static("Writers", method, Array(bytes.begin(), bytes.end()));
    }

    Value map_of(const MapLayout& layout) { return call("map", layout); }

    // GoogleTest builds a new fixture for each test, so no two tests share a host.
    Host host_{{.library = ITHMOOR_WRITERS_LIBRARY}};
};

/// What each dictionary of an array holds under one key.
Array column(const Value& rows, std::string_view key) {
    Array values;
    for (const Value& row : rows.as<Array>()) values.push_back(row[key]);
    return values;
}

// The terrain entry is compared with itself, so the test leaves its content open and pins down the
// other entries. The bed at (200150, 1300) lies on the floor whose origin is (200000, 1000), which
// leaves (150, 300), or 1.5 and 3 metres. Level 2 puts it 6 metres up, at 3 metres a storey, and
// moves it from "props" to "floor_props", where it keeps its index 1 in the record. The room is
// the building's rectangle drawn in by 0.6 on each side: 1 becomes 1.6 and a width of 3 becomes
// 1.8.
TEST_F(Writers, EveryRecordOfAMapHasItsShape) {
    const Value map = map_of({
        .name = "hamlet",
        .bounds = {-95'000, -110'000, 85'000, 50'000},
        .obstacles = {{SQUARE, Wall, "inn", 90}},
        .areas = {{SQUARE, protocol::AreaKind::Patrolled, "green"}},
        .landmarks = {{"inn", SQUARE, 333, Side::West}},
        .surfaces = {{SQUARE, protocol::SurfaceKind::Lawn}},
        .props = {{PropKind::Bench, 250, -50, 3, 200}, {PropKind::Bed, 200'150, 1300, 1, 7}},
        .spawn = {150, -250},
        .doors = {{"inn", SQUARE, Side::East, false, protocol::DoorFlag(true)}},
        .floors = {{"inn", 2, 200'000, 1000}},
        .stairs = {{"inn", 2, 1, SQUARE, Side::South}},
    });
    const auto only = [](Dictionary entry) { return Array{std::move(entry)}; };
    const Rect2 rect = SQUARE_IN_METRES;
    // The landmark's 333 becomes 3.33 in single precision, and this is that float widened to a
    // double. Writing 3.33 here would not compare equal.
    const double height = 3.3299999237060547;
    // clang-format off
    EXPECT_EQ(map, Value(Dictionary{
        {"id", "hamlet"},
        {"terrain", map["terrain"]},
        {"bounds", Rect2{-950, -1100, 1800, 1600}},
        {"spawn", Vector3{1.5f, 0, -2.5f}},
        {"obstacles", only({{"rect", rect}, {"kind", StringName{"Wall"}}, {"height", height}, {"label", "inn"}})},
        {"areas", only({{"rect", rect}, {"kind", StringName{"Patrolled"}}, {"label", "green"}})},
        {"landmarks", only({{"id", "inn"}, {"rect", rect}, {"height", height}, {"door", StringName{"West"}}})},
        {"doors", only({{"building", "inn"}, {"rect", rect}, {"side", StringName{"East"}}, {"open", true},
                        {"locked", false}})},
        {"surfaces", only({{"rect", rect}, {"kind", StringName{"Lawn"}}})},
        {"props", only({{"index", 0}, {"kind", StringName{"Bench"}}, {"pos", Vector3{2.5f, 0, -0.5f}}, {"rot", 3},
                        {"variant", 200}, {"level", 0}})},
        {"floor_props", only({{"index", 1}, {"kind", StringName{"Bed"}}, {"pos", Vector3{1.5f, 6, 3}}, {"rot", 1},
                              {"variant", 7}, {"level", 2}})},
        {"floors", only({{"building", "inn"}, {"level", 2}, {"room", Rect2{1.6f, 2.6f, 1.8f, 2.8f}}, {"height", 6.0}})},
        {"stairs", only({{"building", "inn"}, {"level", 2}, {"to", 1}, {"rect", rect}, {"climb", StringName{"South"}},
                         {"rise", -3.0}})},
    }));
    // clang-format on
}

// A wall takes its height from the first landmark whose id equals its label, and 2.5 metres
// without one.
TEST_F(Writers, AWallIsAsHighAsWhatItBelongsTo) {
    MapLayout layout{
        .obstacles = {{SQUARE, Prop},
                      {SQUARE, Wall, "stair_"},
                      {SQUARE, Wall, "stair"},
                      {SQUARE, Wall},
                      {SQUARE, Water, "keep"},
                      {SQUARE, Wall, "keep"},
                      {SQUARE, Wall, "town_wall"}},
        .landmarks = {{"keep", SQUARE, 750}, {"keep", SQUARE, 900}, {"", SQUARE, 100}},
    };
    const Value obstacles = map_of(layout)["obstacles"];
    // Seven obstacles give five rows: the Prop and the wall labelled "stair_" are left out, while
    // the label "stair" without the underscore is kept.
    EXPECT_THAT(column(obstacles, "label"), ElementsAre("stair", "", "keep", "keep", "town_wall"));
    // The first "keep" landmark wins, so 750 gives 7.5 and the later 900 is ignored. The wall
    // without a label does not match the landmark with the empty id, or it would be 1.0 high.
    // Water is flat even though its label has a landmark.
    EXPECT_THAT(column(obstacles, "height"), ElementsAre(2.5, 2.5, 0.0, 7.5, 2.5));

    // The same "town_wall" label gives 6 metres in the map of this name and 2.5 in others without
    // a landmark for it.
    layout.name = "brindlecross";
    EXPECT_THAT(column(map_of(layout)["obstacles"], "height"), ElementsAre(2.5, 2.5, 0.0, 7.5, 6.0));
    // A landmark overrides the town wall's special height, even when its own height is zero.
    layout.landmarks.push_back({"town_wall", SQUARE, 0});
    EXPECT_THAT(column(map_of(layout)["obstacles"], "height"), ElementsAre(2.5, 2.5, 0.0, 7.5, 0.0));
}

TEST_F(Writers, OnlyTheSpawnGoesByTheCurrentFrames) {
    const MapLayout ruin{.props = {{PropKind::Bed, 200'150, 300}},
                         .spawn = {200'150, 300},
                         .floors = {{"inn", 1, 200'000, 0}},
                         .stairs = {{"inn", 0, 1, SQUARE}}};
    // These frames know the landmark "inn", which the ruin itself lacks. Whatever comes out in
    // floor coordinates below must therefore have used the frames, not the record.
    call("set_frames", MapLayout{.landmarks = {{"inn", SQUARE}}, .floors = ruin.floors});

    const Value map = map_of(ruin);
    // 200150 less the floor's origin of 200000 is 150, or 1.5 metres, and level 1 adds a height of
    // 3.
    EXPECT_EQ(map["spawn"], (Vector3{1.5f, 3, 3}));
    // The bed has the same coordinates as the spawn but goes by the ruin's own landmarks. It stays
    // an outdoor prop at 2001.5.
    EXPECT_THAT(column(map["props"], "pos"), ElementsAre(Vector3{2001.5f, 0, 3}));
    EXPECT_EQ(map["floors"], Array{}) << "a floor without a landmark has no room";
    EXPECT_EQ(map["stairs"].size(), 1U);
}

// Arithmetic on the extremes of 32-bit integers must wrap around and still give a dictionary.
TEST_F(Writers, AbsurdNumbersFromAServerWrap) {
    constexpr std::int32_t MIN = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t MAX = std::numeric_limits<std::int32_t>::max();
    const Value map = map_of({.name = "brindlecross",
                              .bounds = {MIN, MAX, MAX, MIN},
                              .landmarks = {{"inn", SQUARE}},
                              .props = {{PropKind::Bed, MIN + 150, MIN + 300}},
                              .floors = {{"inn", MAX, MIN, MIN}},
                              .stairs = {{"inn", MIN, MAX, SQUARE}}});
    // MAX - MIN wraps to -1 and MIN - MAX to 1, which gives the sizes -0.01 and 0.01. The
    // positions have lost their fraction, because a float of this size cannot hold one.
    EXPECT_EQ(map["bounds"], (Rect2{-21'474'836.0f, 21'474'836.0f, -0.01f, 0.01f}));
    EXPECT_EQ(map["floor_props"][0]["pos"], (Vector3{1.5f, -3, 3}));
    EXPECT_EQ(map["floors"][0]["room"], (Rect2{1.6f, 2.6f, 1.8f, 2.8f}));
    // Level MAX times 300 wraps to -300, hence -3 metres. The rise from level MIN to MAX comes out
    // the same, since their difference wraps to -1.
    EXPECT_EQ(map["floors"][0]["height"], -3.0);
    EXPECT_EQ(map["stairs"][0]["rise"], -3.0);
}

TEST_F(Writers, ALookPassesUnchanged) {
    using protocol::EquipSlot;
    using protocol::ItemKind;
    // The first colour is above the largest signed 32-bit number and must stay positive. The two
    // items in the Head slot must both survive, in this order.
    const std::vector<protocol::Worn> worn{{EquipSlot::Torso, ItemKind::Hoodie, 0xFF123456},
                                           {EquipSlot::Head, ItemKind::Cap, 0xFFFFFF},
                                           {EquipSlot::Head, ItemKind::Beanie, 0}};
    const auto item = [](const char* slot, const char* kind, std::int64_t color) {
        return Dictionary{{"slot", StringName{slot}}, {"kind", StringName{kind}}, {"color", color}};
    };
    // clang-format off
    EXPECT_EQ(call("look", protocol::Appearance{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 128, 255}, worn}), Value(Dictionary{
        {"skin", 1}, {"hair_style", 2}, {"hair_color", 3}, {"beard_style", 4}, {"face_style", 5}, {"eye_color", 6},
        {"body_frame", 7}, {"build", 8}, {"height", 9}, {"hair", 10}, {"brows", 11}, {"nose", 128}, {"mouth", 255},
        {"worn", Array{item("Torso", "Hoodie", 0xFF123456), item("Head", "Cap", 0xFFFFFF), item("Head", "Beanie", 0)}},
    }));
    // clang-format on
    EXPECT_EQ(call("look", protocol::Appearance{})["worn"], Array{});
}

}  // namespace
}  // namespace ithmoor::host
