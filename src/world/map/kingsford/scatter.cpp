/*
 * Keeps loose props out of doorways and clear of obstacles. door_aprons turns landmarks into
 * squares before their doors, and scatter takes those squares together with the builder's present
 * state to decide whether a prop goes in. A refused prop is dropped without a report. Because the
 * answer depends on what the builder holds at that moment, the order in which callers place things
 * decides what fits.
 */
#include "world/map/kingsford/scatter.h"

#include <algorithm>

#include "world/map/solid.h"

namespace ithmoor::world::map::kingsford {
namespace {

bool is_building(const Landmark& landmark) {
    // Matches the text anywhere in the name, not only at its start.
    const auto is_named = [&](std::string_view part) { return landmark.name.find(part) != std::string::npos; };
    return landmark.height > 0 && !is_named("tower_") && !is_named("gate_");
}

Pos outside_door(const Landmark& landmark, Cm distance) {
    const Rect reach = grown(landmark.rect, distance);
    const Pos centre = landmark.rect.center();
    switch (landmark.door) {
        case Side::North: return {centre.x, reach.min_y};
        case Side::East: return {reach.max_x, centre.y};
        case Side::South: return {centre.x, reach.max_y};
        case Side::West: return {reach.min_x, centre.y};
    }
    return centre;
}

}  // namespace

std::vector<Rect> door_aprons(std::span<const Landmark> landmarks) {
    constexpr Cm DISTANCE = 200;
    constexpr Cm SIZE = 500;

    std::vector<Rect> aprons;
    for (const Landmark& landmark : landmarks) {
        if (!is_building(landmark)) continue;
        // For a south wall at y 1000 the centre lands on y 1200, so the square spans 950 to 1450
        // and overlaps the wall by 50.
        const Pos centre = outside_door(landmark, DISTANCE);
        aprons.push_back(Rect::centered(centre.x, centre.y, SIZE, SIZE));
    }
    return aprons;
}

void scatter(Builder& builder, std::span<const Rect> aprons, PropKind kind, Spot spot) {
    constexpr Cm CLEARANCE = 30;

    // The test goes by variant 0, so a tree that turns out thick is given no more room than a thin one.
    const std::vector<Solid> solids = prop_solids({.kind = kind, .x = spot.x, .y = spot.y, .rot = spot.turns});
    const auto is_crowded = [&](const Solid& solid) { return builder.is_obstructed(grown(solid.rect, CLEARANCE)); };
    const auto is_under = [&](const Rect& apron) { return apron.contains(spot.x, spot.y); };
    // A prop without solids passes the obstacle test and is judged by its position alone.
    if (std::ranges::none_of(solids, is_crowded) && std::ranges::none_of(aprons, is_under)) builder.prop(kind, spot);
}

}  // namespace ithmoor::world::map::kingsford
