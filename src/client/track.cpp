#include "client/track.h"

#include <algorithm>

#include "base/lerp.h"
#include "base/numeric.h"
#include "client/heading.h"

namespace ithmoor::client {
namespace {

/// The server says nothing of an entity at rest, so a longer silence than this was a pause and not a slow move.
constexpr double PAUSE_MS = 180;
/// How long the first move after a pause takes.
constexpr double SETTING_OFF_MS = 100;
/// Playback that is further past the newest sample has not stalled; the game was suspended.
constexpr double LONGEST_STALL_MS = 1000;

bool apart_on_ground(const Place& a, const Place& b) { return a.x != b.x || a.z != b.z; }

/// Turns the short way round.
double heading_between(double from, double to, double share) {
    double turn = to - from;
    if (turn > FULL_TURN / 2) turn -= FULL_TURN;
    if (turn < -FULL_TURN / 2) turn += FULL_TURN;
    return floor_mod(from + turn * share + FULL_TURN, FULL_TURN);
}

Motion motion_between(const Sample& earlier, const Sample& later, double time) {
    const double share = (time - earlier.t) / (later.t - earlier.t);
    const Place& from = earlier.place;
    const Place& to = later.place;
    return {.place = {.x = lerp(from.x, to.x, share),
                      .z = lerp(from.z, to.z, share),
                      .y = lerp(from.y, to.y, share),
                      .heading = heading_between(from.heading, to.heading, share)},
            .moving = apart_on_ground(from, to)};
}

}  // namespace

std::optional<double> Track::push(const Sample& sample, double render) {
    const Sample last = aged(0);
    if (sample.t <= last.t) {
        samples_[newest_].place = sample.place;
        return std::nullopt;
    }

    std::optional<double> stall;
    if (apart_on_ground(last.place, sample.place) || last.place.y != sample.place.y) {
        if (sample.t - last.t > PAUSE_MS) {
            append({sample.t - SETTING_OFF_MS, last.place});
        } else if (render > last.t && render - last.t < LONGEST_STALL_MS) {
            stall = render - last.t;
        }
    }
    append(sample);
    return stall;
}

Motion Track::sample(double now) const {
    const double render = now - PLAYBACK_DELAY_MS;
    if (render > aged(0).t) return {aged(0).place};
    for (std::size_t age = 1; age < size_; ++age) {
        if (aged(age).t < render) return motion_between(aged(age), aged(age - 1), render);
    }
    return {aged(size_ - 1).place};
}

void Track::append(const Sample& sample) {
    newest_ = (newest_ + 1) % CAPACITY;
    samples_[newest_] = sample;
    size_ = std::min(size_ + 1, CAPACITY);
}

}  // namespace ithmoor::client
