/*
 * Turns world points into plan points and scene points through a table of storey frames, which
 * readers share under a lock and each new map replaces whole.
 */
#include "client/floor_frames.h"

#include <mutex>
#include <shared_mutex>
#include <vector>

#include "base/numeric.h"
#include "world/floors.h"

namespace ithmoor::client::map {
namespace {

using protocol::Pos;

std::shared_mutex frames_mutex;
std::vector<Frame> FRAMES;

}  // namespace

Pos MY_OFFSET;

void set_frames(const protocol::MapLayout& layout) {
    std::vector<Frame> frames;
    for (const world::floors::Storey& storey : world::floors::storeys_of(layout)) {
        frames.push_back({.rect = storey.area, .dx = storey.offset.x, .dy = storey.offset.y, .level = storey.level});
    }
    MY_OFFSET = {};
    const std::unique_lock lock(frames_mutex);
    // Swapping keeps the exclusive lock brief: the old frames end up in `frames`, which is
    // declared before the lock and so freed after its release.
    FRAMES.swap(frames);
}

PlanPos plan_of(Pos point) {
    const std::shared_lock lock(frames_mutex);
    for (const Frame& frame : FRAMES) {
        if (frame.rect.contains(point)) {
            // With dx = 100000, a world x of 100250 becomes 250 in the plan; `on_my_floor` goes
            // the other way for the player's storey.
            return {wrapping_sub(point.x, frame.dx), wrapping_sub(point.y, frame.dy), frame.level};
        }
    }
    return {point.x, point.y, 0};
}

float storeys_height(std::int32_t storeys) {
    return scene_length(wrapping_mul(storeys, world::floors::STOREY_HEIGHT_CM));
}

ScenePoint in_scene(PlanPos plan) { return {scene_length(plan.x), storeys_height(plan.level), scene_length(plan.y)}; }

ScenePoint ground(Pos point) { return in_scene(plan_of(point)); }

Pos on_my_floor(Pos plan) { return {wrapping_add(plan.x, MY_OFFSET.x), wrapping_add(plan.y, MY_OFFSET.y)}; }

}  // namespace ithmoor::client::map
