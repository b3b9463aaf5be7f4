#pragma once

#include <array>
#include <cstddef>
#include <optional>

namespace ithmoor::client {

/// How far in the past others are drawn: three ticks, so that the next position has usually arrived.
inline constexpr double PLAYBACK_DELAY_MS = 150;

/// Where an entity is, in world centimetres, and which way it faces.
struct Place {
    double x = 0;
    double z = 0;
    double y = 0;        ///< Above its storey's floor.
    double heading = 0;  ///< In [0, `FULL_TURN`).

    bool operator==(const Place&) const = default;
};

struct Sample {
    double t = 0;  ///< On the session's clock, in milliseconds.
    Place place;
};

/// One moment of playback.
struct Motion {
    Place place;
    bool moving = false;  ///< Across the ground: turning and falling do not count.

    bool operator==(const Motion&) const = default;
};

/// The recent positions of one remote entity. It starts with one and is never empty.
class Track {
public:
    explicit Track(const Sample& first) : samples_{first} {}

    /// Adds a sample; one that is not later than the newest replaces that one's place. `render` is the time being
    /// drawn. Gives the length of the stall when playback had already run out of samples in mid-movement.
    std::optional<double> push(const Sample& sample, double render);

    /// The entity as it was `PLAYBACK_DELAY_MS` before `now`. Outside the track's span it stands at the nearer end.
    [[nodiscard]] Motion sample(double now) const;

private:
    static constexpr std::size_t CAPACITY = 20;

    void append(const Sample& sample);

    /// Counting back from the newest sample, whose age is 0.
    [[nodiscard]] const Sample& aged(std::size_t age) const { return samples_[(newest_ + CAPACITY - age) % CAPACITY]; }

    std::size_t size_ = 1;
    std::size_t newest_ = 0;
    std::array<Sample, CAPACITY> samples_;  ///< A ring, in strictly rising time.
};

}  // namespace ithmoor::client
