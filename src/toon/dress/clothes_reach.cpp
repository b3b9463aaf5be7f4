#include "toon/dress/clothes_reach.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <optional>

#include "base/numeric.h"
#include "toon/math/scalar.h"

namespace ithmoor::toon {
namespace {

/// A quarter turn is one unit of this measure of direction round the y axis, which grows with the angle from +x
/// through +z without a trigonometric function: from 0 up to 4.
float turn_of(V3 point) {
    const float sum = std::abs(point.x) + std::abs(point.z);
    if (!(sum > 0)) return 0;
    const float across = point.x / sum;
    return point.z >= 0 ? 1 - across : 3 + across;
}

/// The level unit vector in the direction of a turn.
V3 direction_of(float turn) {
    const float across = turn < 2 ? 1 - turn : turn - 3;
    const float along = turn < 2 ? 1 - std::abs(across) : std::abs(across) - 1;
    const float length = std::sqrt(across * across + along * along);
    return {across / length, 0, along / length};
}

float level_distance(V3 point) { return std::sqrt(point.x * point.x + point.z * point.z); }

/// Level cross product.
float across_of(V3 a, V3 b) { return a.x * b.z - a.z * b.x; }

/// A cloak falls over what hangs on the back and at the hips, so it is not what they must clear.
bool on_trunk_or_legs(Bone bone) {
    switch (bone) {
        case Bone::Body:
        case Bone::FlapFront:
        case Bone::FlapBack:
        case Bone::LegL:
        case Bone::KneeL:
        case Bone::LegR:
        case Bone::KneeR: return true;
        default: return false;
    }
}

Bone heaviest(const Piece& piece, Index vertex) {
    if (piece.bone) return *piece.bone;
    const Weights& weights = piece.weights[vertex];
    const auto slot = static_cast<std::size_t>(std::max_element(weights.begin(), weights.end()) - weights.begin());
    return piece.joints[vertex][slot];
}

}  // namespace

const std::array<V3, ClothesReach::DIRECTIONS> ClothesReach::MIDDLES = [] {
    std::array<V3, DIRECTIONS> directions;
    for (int bin = 0; bin < DIRECTIONS; ++bin) {
        directions[static_cast<std::size_t>(bin)] = direction_of((static_cast<float>(bin) + 0.5f) / PER_TURN);
    }
    return directions;
}();

ClothesReach::ClothesReach(float low, float high, float band, Keeps keeps)
    : low_(low),
      band_(band),
      keeps_(keeps),
      rows_(round_toward_zero<std::size_t>(std::max(std::ceil((high - low) / band), 0.0f)) + 1, Row{}),
      wanted_(rows_.size(), ALL_DIRECTIONS) {}

void ClothesReach::look_towards(std::span<const V3> points) {
    std::fill(wanted_.begin(), wanted_.end(), 0);
    for (const V3 point : points) {
        const std::optional<Cells> cells = cells_of(point);
        if (!cells) continue;
        const std::uint64_t directions = std::uint64_t{1} << cells->first | std::uint64_t{1} << cells->second;
        wanted_[cells->band] |= directions;
        wanted_[cells->beside] |= directions;
    }
}

bool ClothesReach::counts(const Piece& sewn, Index corner) { return on_trunk_or_legs(heaviest(sewn, corner)); }

void ClothesReach::faces_of(const Piece& sewn, std::vector<Face>& faces) {
    // Whether a corner counts and the direction in which it lies are found once for all the triangles that meet there.
    enum class Known : std::int8_t { Not, Counts, PassedOver };
    struct Corner {
        Known counts = Known::Not;
        std::int8_t direction = -1;  ///< Not yet known while negative.
    };
    std::vector<Corner> known(sewn.positions.size());
    const auto counts_at = [&](Index vertex) {
        Known& counts = known[vertex].counts;
        if (counts == Known::Not) counts = ClothesReach::counts(sewn, vertex) ? Known::Counts : Known::PassedOver;
        return counts == Known::Counts;
    };
    const auto direction_of_corner = [&](Index vertex) {
        std::int8_t& direction = known[vertex].direction;
        if (direction < 0) direction = static_cast<std::int8_t>(bin_of(turn_of(sewn.positions[vertex])));
        return int{direction};
    };
    for (std::size_t corner = 0; corner + 2 < sewn.indices.size(); corner += 3) {
        if (!counts_at(sewn.indices[corner])) continue;
        Face& face = faces.emplace_back();
        for (std::size_t at = 0; at < 3; ++at) {
            const Index vertex = sewn.indices[corner + at];
            face.corners[at] = sewn.positions[vertex];
            face.directions[at] = direction_of_corner(vertex);
        }
    }
}

void ClothesReach::add(const Piece& sewn, const Bounds& region) {
    std::vector<Face> faces;
    faces_of(sewn, faces);
    for (const Face& face : faces) add_within(face, region);
}

void ClothesReach::add_within(const Face& face, const Bounds& region) {
    const std::array<V3, 3>& corners = face.corners;
    const auto [bottom, top] = std::minmax({corners[0].y, corners[1].y, corners[2].y});
    if (top < region.min.y || bottom > region.max.y) return;
    const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x});
    const auto [front, back] = std::minmax({corners[0].z, corners[1].z, corners[2].z});
    if (right < region.min.x || left > region.max.x || back < region.min.z || front > region.max.z) return;
    const Span span = span_of(bottom, top);
    if (!span) return;
    std::uint64_t wanted = 0;
    for (std::size_t band = span.first; band <= span.last; ++band) wanted |= wanted_[band];
    if (wanted == 0) return;
    const std::uint64_t crossed = wanted == ALL_DIRECTIONS ? ALL_DIRECTIONS : directions_of(face.directions);
    if ((crossed & wanted) == 0) return;
    add_bands(corners, bottom, top, span, near_to(crossed));
}

std::uint64_t ClothesReach::near_to(std::uint64_t directions) {
    return directions | std::rotl(directions, 1) | std::rotr(directions, 1) | std::uint64_t{1} << NO_DIRECTION;
}

std::uint64_t ClothesReach::directions_of(std::array<int, 3> bins) {
    // In order, without a call to sort three numbers.
    if (bins[1] < bins[0]) std::swap(bins[0], bins[1]);
    if (bins[2] < bins[1]) std::swap(bins[1], bins[2]);
    if (bins[1] < bins[0]) std::swap(bins[0], bins[1]);
    // Going round, a triangle that does not hold the axis leaves its widest gap between corners uncrossed; one that
    // holds it, whose gaps are all under a half turn as far as whole directions tell, crosses every direction.
    const std::array<int, 3> gaps{bins[1] - bins[0], bins[2] - bins[1], DIRECTIONS - (bins[2] - bins[0])};
    const std::size_t widest = gaps[1] > gaps[0] ? (gaps[2] > gaps[1] ? 2 : 1) : (gaps[2] > gaps[0] ? 2 : 0);
    if (gaps[widest] <= DIRECTIONS / 2 + 1) return ALL_DIRECTIONS;
    // The crossed run goes from the corner after the widest gap round to the corner before it.
    const int from = bins[(widest + 1) % 3];
    const int count = DIRECTIONS - gaps[widest] + 1;
    const std::uint64_t run = count >= DIRECTIONS ? ALL_DIRECTIONS : (std::uint64_t{1} << count) - 1;
    return std::rotl(run, from);
}

// Inline: finding the cells is most of what a reading costs.
inline std::optional<ClothesReach::Cells> ClothesReach::cells_of(V3 point) const {
    const float place = (point.y - low_) / band_;
    if (!(place >= 0 && place < static_cast<float>(rows_.size()))) return std::nullopt;
    // Inside the rows, so it is the band that `band_of` gives, without its clamping.
    const auto band = static_cast<std::size_t>(place);
    const bool upper_half = place - static_cast<float>(band) >= 0.5f;
    const std::size_t beside = upper_half ? std::min(band + 1, rows_.size() - 1) : (band > 0 ? band - 1 : 0);

    // Between the middles of two directions the reach goes linearly from one to the other.
    const float turn = turn_of(point) * PER_TURN - 0.5f;
    const float lower = std::floor(turn);
    // From one below the first direction up to the last, which a mask wraps round.
    const auto first = static_cast<std::size_t>((round_toward_zero<int>(lower) + DIRECTIONS) & (DIRECTIONS - 1));
    return Cells{
        .band = band, .beside = beside, .first = first, .second = (first + 1) % DIRECTIONS, .across = turn - lower};
}

float ClothesReach::at(V3 point) const {
    const std::optional<Cells> cells = cells_of(point);
    if (!cells) return 0;
    const auto in_row = [&](const Row& row) { return lerp(row[cells->first], row[cells->second], cells->across); };
    return std::max(in_row(rows_[cells->band]), in_row(rows_[cells->beside]));
}

std::vector<V3> ClothesReach::crossed() const {
    std::vector<V3> points;
    for (std::size_t band = 0; band < rows_.size(); ++band) {
        const float y = low_ + (static_cast<float>(band) + 0.5f) * band_;
        for (std::size_t bin = 0; bin < MIDDLES.size(); ++bin) {
            const float distance = rows_[band][bin];
            if (distance > 0) points.push_back(MIDDLES[bin] * distance + V3{0, y, 0});
        }
    }
    return points;
}

void ClothesReach::add_triangle(const std::array<V3, 3>& corners) {
    const auto [bottom, top] = std::minmax({corners[0].y, corners[1].y, corners[2].y});
    if (const Span span = span_of(bottom, top)) add_bands(corners, bottom, top, span, ALL_DIRECTIONS);
}

ClothesReach::Span ClothesReach::span_of(float bottom, float top) const {
    // A level triangle has no section; one wholly below the bands reaches nowhere.
    const float inset = std::min(1e-5f, 0.25f * (top - bottom));
    if (!(inset > 0) || top < low_) return {};
    return {.first = band_of(bottom), .last = band_of(top), .inset = inset};
}

/// Each direction that the level section of a triangle crosses reaches as far as the section does there. Directions
/// that will not be asked about are passed over.
template <ClothesReach::Keeps KEEPS>
inline void ClothesReach::add_section(Row& row, std::uint64_t wanted, V3 from, V3 to) {
    // Nothing has crossed where a slot holds 0.
    constexpr bool nearest = KEEPS == Keeps::Nearest;
    const auto reach = [&](int bin, float distance) {
        float& slot = row[static_cast<std::size_t>(bin)];
        slot = nearest && slot > 0 ? std::min(slot, distance) : std::max(slot, distance);
    };
    const int first = bin_of(turn_of(from));
    const int last = bin_of(turn_of(to));

    // The short way round from one end to the other.
    constexpr int ROUND = DIRECTIONS - 1;
    static_assert((DIRECTIONS & ROUND) == 0, "the directions wrap round by a mask");
    const int forwards = (last - first) & ROUND;
    const bool ahead = forwards <= DIRECTIONS / 2;
    const int step = ahead ? 1 : -1;
    const int count = ahead ? forwards : DIRECTIONS - forwards;
    const int lowest = ahead ? first : last;
    const std::uint64_t run = count + 1 >= DIRECTIONS ? ALL_DIRECTIONS : (std::uint64_t{1} << (count + 1)) - 1;
    const std::uint64_t crossed = std::rotl(run, lowest) & wanted;
    if (crossed == 0) return;
    const auto is_wanted = [crossed](int bin) { return (crossed >> bin & 1) != 0; };

    if (is_wanted(first)) reach(first, level_distance(from));
    if (is_wanted(last)) reach(last, level_distance(to));
    const V3 along = to - from;
    const float out = across_of(from, along);
    // Few of the directions crossed are wanted, so only those are visited, going the same way round from `first`: the
    // bit at the bottom, or going back, the one at the top, stands for the next of them.
    std::uint64_t ahead_of_first = ahead ? std::rotr(crossed, first) : std::rotl(crossed, ROUND - first);
    while (ahead_of_first != 0) {
        const int taken = ahead ? std::countr_zero(ahead_of_first) : std::countl_zero(ahead_of_first);
        ahead_of_first &= ahead ? ahead_of_first - 1 : ~(std::uint64_t{1} << (ROUND - taken));
        const int bin = (first + step * taken) & ROUND;
        const V3 direction = MIDDLES[static_cast<std::size_t>(bin)];
        // The direction meets the section where `from` lies `share` of the way along it, as the signs say.
        const float facing = across_of(direction, along);
        const float share = across_of(from, direction);
        // A section that runs along the direction meets it nowhere but at its ends, taken in above.
        const bool meets = facing != 0 && (facing > 0 ? share >= 0 && share <= facing && out > 0
                                                      : share <= 0 && share >= facing && out < 0);
        if (meets) reach(bin, out / facing);
    }
}

/// Each band is cut through its middle, or as near to it as the triangle reaches, held just inside the triangle so
/// that the cut always meets two of its edges.
void ClothesReach::add_bands(const std::array<V3, 3>& corners, float bottom, float top, const Span& span,
                             std::uint64_t crossed) {
    const std::array<V3, 3> edges{corners[1] - corners[0], corners[2] - corners[1], corners[0] - corners[2]};
    for (std::size_t band = span.first; band <= span.last; ++band) {
        const std::uint64_t wanted = wanted_[band];
        if ((wanted & crossed) == 0) continue;
        const float middle = low_ + (static_cast<float>(band) + 0.5f) * band_;
        const float y = std::clamp(middle, bottom + span.inset, top - span.inset);
        // A level plane cuts either none of the edges or two of them.
        const std::array<bool, 3> below{corners[0].y < y, corners[1].y < y, corners[2].y < y};
        std::array<V3, 2> ends;
        std::size_t found = 0;
        const auto cut = [&](std::size_t edge) {
            ends[found++] = corners[edge] + edges[edge] * ((y - corners[edge].y) / edges[edge].y);
        };
        if (below[0] != below[1]) cut(0);
        if (below[1] != below[2]) cut(1);
        if (below[2] != below[0]) cut(2);
        if (found != 2) continue;
        if (keeps_ == Keeps::Nearest) {
            add_section<Keeps::Nearest>(rows_[band], wanted, ends[0], ends[1]);
        } else {
            add_section<Keeps::Farthest>(rows_[band], wanted, ends[0], ends[1]);
        }
    }
}

int ClothesReach::bin_of(float turn) { return std::clamp(round_toward_zero<int>(turn * PER_TURN), 0, DIRECTIONS - 1); }

}  // namespace ithmoor::toon
