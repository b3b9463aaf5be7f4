/*
 * Furnishes the streets, the market square and the work yards with props at fixed centimetre
 * coordinates. Only add_pieces differs: it takes lists of market and yard pieces and turns them
 * into obstacles. The coordinates are written out by hand, so moving a rectangle from sites.h does
 * not move the props in it.
 */
#include "world/map/brindlecross/market.h"
#include "world/map/brindlecross/sites.h"
#include "world/map/brindlecross/steps.h"
#include "world/map/brindlecross/yards.h"

namespace ithmoor::world::map::brindlecross {

using enum PropKind;

void add_market_square(Builder& builder) {
    builder.place("market_square", MARKET_SQUARE, Side::South);
    builder.prop(MarketCross, {0, 0});
    builder.prop(CriersStone, {1600, 700});
    builder.prop(NoticeBoard, {-1600, 800, 1});
    for (const Cm x : {-1700, -1100, 1100, 1700}) builder.prop(Stall, {x, 1720});
    for (const Cm y : {-1100, 1100}) builder.props(Stall, {{-2080, y, 1}, {2080, y, 3}});
    builder.props(Bench, {{-700, -1650, 2}, {700, 1650}, {-2050, -700, 1}, {2050, 700, 3}});
}

void add_pieces(Builder& builder) {
    for (const std::span<const market::Piece> pieces : yards::with_market()) {
        // The vector from obstacles belongs to this loop alone, so its elements can be moved out.
        for (Obstacle& obstacle : market::obstacles(pieces)) builder.obstacle(std::move(obstacle));
    }
}

void add_street_lanterns(Builder& builder) {
    // The gap between -4000 and 4000 keeps these lanterns out of the market square, which ends at
    // 2200 on either side.
    for (const Cm x : {-10000, -8000, -6000, -4000, 4000, 6000, 8000, 10000}) {
        builder.props(Lantern, {{x, -500}, {x, 500}});
    }
    for (const Cm y : {-6000, -4000, -2000, 2000, 4000, 6000}) builder.props(Lantern, {{-500, y}, {500, y}});
}

void add_work_yards(Builder& builder) {
    builder.place("forge_court", FORGE_COURT, Side::North);
    // The exact centre of FORGE_COURT.
    builder.prop(Trough, {-4600, 4000});
    builder.props(Barrel, {{-5300, 4400}, {-5200, 3600}, {-3900, 4400}});

    builder.place("sawyard", {-8900, 3300, -6700, 4500}, Side::North);
    builder.props(LogPile, {{-8600, 3800}, {-8000, 4200, 1}, {-7400, 3800}, {-6900, 4200, 1}});
}

void add_street_tables(Builder& builder) { builder.props(Table, {{6200, -850}, {7800, -850}, {8400, -850}}); }

}  // namespace ithmoor::world::map::brindlecross
