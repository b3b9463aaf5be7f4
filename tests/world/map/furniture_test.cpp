/*
 * Checks which furniture two towns put into a room. A plan is chosen by the building's name and
 * placed in a room given by its half width and half depth, with the door at negative y and the
 * back wall at positive y. Each piece is then kept or left out on its own, so a tight room loses
 * single pieces and not its whole plan.
 */
#include "world/map/kingsford/furniture.h"

#include <gmock/gmock.h>

#include "world/map/brindlecross/furniture.h"

namespace ithmoor::world::map {
namespace {

using enum PropKind;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

TEST(KingsfordFurniture, HomeKeepsItsWholePlan) {
    EXPECT_THAT(kingsford::buildings::furniture("home_2", {470, 470}),
                ElementsAre(FurnitureItem{Bed, -415, 360}, FurnitureItem{Hearth, 360, 425},
                            FurnitureItem{Chest, 425, 0, 1}, FurnitureItem{Table, -410, -110, 1}));
}

TEST(KingsfordFurniture, WhatDoesNotFitIsLeftOut) {
    // Each case names one piece that must go and how many must stay, so a rule that removes too
    // much fails as well.
    const struct {
        std::string_view why;
        std::string_view building;
        Room room;
        FurnitureItem left_out;
        std::size_t kept;
    } cases[] = {
        {"in the doorway", "shack_1", {470, 470}, {NetRack, 0, -370}, 3},
        {"in the way in", "mended_crown", {1070, 1370}, {Table, 0, -850}, 16},
        {"touches a shelf", "mage_shop", {770, 670}, {Shelf, -745, -100, 1}, 7},
        {"pokes through the front wall", "home_2", {470, 200}, {Table, -410, -110, 1}, 3},
    };
    for (const auto& [why, building, room, left_out, kept] : cases) {
        const Furniture furniture = kingsford::buildings::furniture(building, room);
        EXPECT_THAT(furniture, Not(Contains(left_out))) << why;
        EXPECT_THAT(furniture, SizeIs(kept)) << why;
    }
}

TEST(KingsfordFurniture, OnlyTheTownsOwnBuildingsAreFurnished) {
    // The first name differs from a real one just by its capital letter, and the second has a
    // known stem with a number that is not in the town.
    for (const std::string_view name : {"Bank", "home_99", "barn", ""}) {
        EXPECT_THAT(kingsford::buildings::furniture(name, {800, 800}), IsEmpty()) << name;
    }
}

TEST(KingsfordFurniture, WiderRoomGetsMoreShelves) {
    const auto shelves = [](Cm half_width) {
        Sketch sketch{{half_width, 500}};
        sketch.back_shelves(6);
        return std::move(sketch).finish();
    };
    // Shelves stand 260 apart and are centred as a group, so one is at 0 and two are at -130 and
    // 130. The wide room would hold more, but the argument caps them at 6.
    EXPECT_THAT(shelves(229), ElementsAre(FurnitureItem{Shelf, 0, 472}));
    EXPECT_THAT(shelves(360), ElementsAre(FurnitureItem{Shelf, -130, 472}, FurnitureItem{Shelf, 130, 472}));
    EXPECT_THAT(shelves(2000), SizeIs(6));
}

TEST(BrindlecrossFurniture, GoesByTheNameWithoutItsNumber) {
    const auto furniture = [](std::string_view name) { return brindlecross::furniture(name, {1070, 670}); };
    EXPECT_THAT(furniture("home"), SizeIs(4));
    // The number may follow with or without an underscore, and a farm shares the plan of a home.
    for (const std::string_view name : {"home_11", "home7", "farm_4"}) EXPECT_EQ(furniture(name), furniture("home"));
    // In home_4x the digits are not at the end, so nothing is cut off and no plan matches. Without
    // its number, _1 has no name left.
    for (const std::string_view name : {"coldspar_adit", "home_4x", "_1", ""}) EXPECT_THAT(furniture(name), IsEmpty());
}

}  // namespace
}  // namespace ithmoor::world::map
