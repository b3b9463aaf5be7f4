/*
 * Pins the pieces that the yard generators place, from fence runs and gate posts to the kit, with
 * coordinates that follow from a yard's corners and the side of its gate. A generator appends to a
 * vector, and the helper hands it an empty one, so the result holds that yard's pieces alone, in
 * the order of placing. The last two tests check the size of the finished lists and the step from
 * a piece in metres to solid rectangles in centimetres.
 */
#include "world/map/brindlecross/yards.h"

#include <algorithm>

#include <gmock/gmock.h>

namespace ithmoor::world::map::brindlecross::yards {
namespace {

using market::Piece;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

std::vector<Piece> made_by(void (*generator)(const Yard&, std::vector<Piece>&), const Yard& yard) {
    std::vector<Piece> made;
    generator(yard, made);
    return made;
}

TEST(Yards, FenceLeavesAGateBetweenTwoPosts) {
    const auto run = [](double x, double y, double rot, double length) {
        return Piece{"fence_run", x, y, rot, length, 0.16};
    };
    const auto post = [](double x, double y) { return Piece{"gate_post", x, y, 0, 0.3, 0.3}; };
    // Runs lie 0.08 inside the edge, half their thickness: the north one is at -55 + 0.08 and is
    // 26 - 0.16 = 25.84 long. The gate side is split round an opening of 3.1 with posts at -21 -
    // 1.55 and -21 + 1.55, which leaves (25.84 - 3.1) / 2 = 11.37 for each run.
    EXPECT_THAT(made_by(fences, {"cloister", -34, -55, -8, -38, 0b1111, Side::South}),
                ElementsAre(run(-21, -54.92, 0, 25.84), run(-8.08, -46.5, 1.57, 16.52), run(-28.24, -38.08, 0, 11.37),
                            run(-13.77, -38.08, 0, 11.37), post(-22.55, -38.08), post(-19.45, -38.08),
                            run(-33.92, -46.5, 1.57, 16.52)));
}

TEST(Yards, GateNeedsAFenceAndARunNeedsHalfAMetre) {
    const auto names = [](Side gate) {
        std::vector<std::string_view> all;
        for (const Piece& piece : made_by(fences, {"", 0, 0, 4, 4, fence_bit(Side::North), gate})) {
            all.push_back(piece.name);
        }
        return all;
    };
    // A gate on a side without a fence adds no posts and leaves the other side's run whole.
    EXPECT_THAT(names(Side::South), ElementsAre("fence_run"));
    // The side has 4 - 0.16 = 3.84 to share. The opening takes 3.1 and leaves 0.37 on either hand,
    // too short for a run, so only the posts remain.
    EXPECT_THAT(names(Side::North), ElementsAre("gate_post", "gate_post"));
}

TEST(Yards, KitIsLaidOutFromTheGate) {
    const struct {
        Side gate;
        Piece grindstone;
    } cases[] = {
        {Side::North, {"grindstone", 110, 208.8, 3.14, 0.9, 0.7}},
        {Side::East, {"grindstone", 101.2, 205, 1.57, 0.9, 0.7}},
        {Side::South, {"grindstone", 110, 201.2, 0, 0.9, 0.7}},
        {Side::West, {"grindstone", 118.8, 205, -1.57, 0.9, 0.7}},
    };
    // The grindstone is the third piece and stands 1.2 from the side opposite the gate, halfway
    // along it: with the gate in the north, y is 210 - 1.2 = 208.8. The fence mask is 0, so the
    // kit doesn't depend on there being a fence.
    for (const auto& [gate, grindstone] : cases) {
        EXPECT_EQ(made_by(kit, {"smith_yard", 100, 200, 120, 210, 0, gate}).at(2), grindstone);
    }
    EXPECT_THAT(made_by(kit, {"swamp", 100, 200, 120, 210}), IsEmpty());
}

TEST(Yards, NeighbouringPlantsDiffer) {
    const auto variants = [](const Yard& yard) {
        std::vector<int> all;
        for (const Piece& piece : made_by(kit, yard)) all.push_back(piece.variant);
        return all;
    };
    EXPECT_THAT(variants({"herb_garden", 33, -40, 59, -32, 0, Side::West}), ElementsAre(0, 0, 1, 1, 2, 0));
    // The second tree would stand on the path, and still counts.
    EXPECT_THAT(variants({"orchard", 0, 0, 16, 5, 0, Side::North}), ElementsAre(0, 2));
}

TEST(Yards, ListHoldsEveryPieceAndIsBuiltOnce) {
    EXPECT_THAT(market::MARKET, SizeIs(76));
    EXPECT_THAT(YARDS, SizeIs(46));
    EXPECT_THAT(pieces(), SizeIs(626));
    EXPECT_EQ(std::ranges::count(pieces(), "fence_run", &Piece::name), 208);
    // Two posts for each of the 46 yards.
    EXPECT_EQ(std::ranges::count(pieces(), "gate_post", &Piece::name), 92);
    // The same address twice means that the second call hands out the stored list and doesn't
    // build another.
    EXPECT_EQ(pieces().data(), pieces().data());
}

TEST(Market, PieceWithoutPartsBlocksItsFootprintExceptForTheRoundBench) {
    // The quarter turn lays the length of 4 along y, giving 2000 - 200 to 2000 + 200, and the
    // thickness of 0.16 along x, giving 1000 - 8 to 1000 + 8.
    EXPECT_THAT(market::solids({"fence_run", 10, 20, 1.57, 4, 0.16}), ElementsAre(Solid{{992, 1800, 1008, 2200}}));
    EXPECT_THAT(market::solids({"round_bench", 10, 20, 0, 4.8, 4.8}), IsEmpty());
}

}  // namespace
}  // namespace ithmoor::world::map::brindlecross::yards
