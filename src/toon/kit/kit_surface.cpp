/*
 * Gives a piece its finished colours and, for soft near items, a rounder shape. Refinement runs in
 * stages: the middle of every edge is tried against the smooth surface, the edges that deviate
 * most are kept within a budget, and a splitter then rebuilds the index list, cutting triangles
 * along the kept edges. Edges are matched by the position of their ends and not by vertex index,
 * so triangles that meet at a seam but own separate vertices are cut at the same point. New
 * vertices are appended and old ones keep their place, so the coarse indices stay valid while the
 * new list is built.
 */
#include "toon/kit/kit_surface.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <compare>
#include <map>
#include <optional>
#include <utility>

#include "toon/geometry/grid.h"
#include "toon/geometry/normals.h"

namespace ithmoor::toon::kit_surface {
namespace {

constexpr std::size_t HEAD_EDGE_BUDGET = 64;
// An edge that deviates less than this is left alone and uses none of the budget. The two limits
// below shorten a lift but never reject one.
constexpr float LEAST_LIFT = 0.0012f;
constexpr float MOST_LIFT = 0.0025f;
constexpr float MOST_HEAD_LIFT = 0.0018f;
/// An edge whose end normals differ by more than this runs into a corner, which should stay one.
constexpr float CORNER_COSINE = 0.25f;

constexpr std::array<std::string_view, 15> SOFT_ITEMS{
    "skull",  "tunic",  "cap",        "hat",         "hood",         "coif",       "robe",      "kirtle",
    "jerkin", "gloves", "shirt_long", "shirt_short", "shirt_rolled", "apron_shop", "apron_over"};

// Hands are recognised by the name of the piece, because they also belong to items that are not in
// the list, such as "body".
bool is_soft(std::string_view item, const Piece& piece) {
    return std::find(SOFT_ITEMS.begin(), SOFT_ITEMS.end(), item) != SOFT_ITEMS.end() || item.starts_with("hair_") ||
           item.starts_with("beard_") || piece.name.starts_with("hand_");
}

void tone_down_whites(Piece& piece) {
    for (std::size_t vertex = 0; vertex < std::min(piece.colours.size(), piece.zones.size()); ++vertex) {
        const Zone zone = piece.zones[vertex];
        if (zone != Zone::Main && zone != Zone::Trim && zone != Zone::Lining && zone != Zone::Leather) continue;
        const auto [red, green, blue] = piece.colours[vertex];
        // Testing red alone for brightness is enough, since the second test holds green and blue
        // within 0.002 of it.
        if (red > 0.74f && std::abs(red - green) + std::abs(green - blue) < 0.002f) {
            piece.colours[vertex] = piece.colours[vertex] * 0.7f + V3::all(0.27f);
        }
    }
}

/// An edge by where its ends are, whichever vertices they are and whichever way it runs.
using EdgeKey = std::pair<GridPoint, GridPoint>;

// Neighbouring triangles usually run along their shared edge in opposite directions, so the ends
// are put in order to give both the same key.
EdgeKey key_of(V3 from, V3 to) {
    const GridPoint a = GridPoint::nearest(from, GridPoint::FINE);
    const GridPoint b = GridPoint::nearest(to, GridPoint::FINE);
    return {std::min(a, b), std::max(a, b)};
}

struct Candidate {
    float weight = 0;  ///< How far the smooth surface is from the edge's middle.
    V3 point;          ///< Where that middle would go.
};

/// A total order, so that sorting is defined for NaN too.
bool is_heavier(float a, float b) { return std::is_gt(std::strong_order(a, b)); }

/// Moves the middle of an edge to the mean of its projections onto the tangent planes of the ends, as Phong
/// tessellation does (Boubekeur and Alexa, 2008). None for an edge that is flat, hollow or at a corner.
std::optional<Candidate> lifted_middle(V3 a, V3 normal_a, V3 b, V3 normal_b, float most_lift) {
    const V3 middle = (a + b) * 0.5f;
    // The mean of the two projections, less the middle itself. With ends 0.04 apart and normals
    // that lean outwards by 0.1 along the edge, each dot product is -0.002, the sideways parts
    // cancel and the middle rises by about 0.002. That is enough to split the edge, and on a head
    // it is cut back to 0.0018.
    const V3 lift = -0.5f * (dot(normal_a, middle - a) * normal_a + dot(normal_b, middle - b) * normal_b);
    const float height = length(lift);
    // The first test also keeps a zero height from reaching the division below. The last one finds
    // hollow edges, whose lift points against the normals.
    if (height < LEAST_LIFT || dot(normal_a, normal_b) < CORNER_COSINE || dot(lift, normal_a + normal_b) <= 0) {
        return std::nullopt;
    }
    // The weight is the height before the cap. A middle that is 0.005 off moves by just 0.0025 but
    // still ranks ahead of one that is 0.003 off.
    return Candidate{height, middle + lift * std::min(most_lift / height, 1.0f)};
}

std::map<EdgeKey, Candidate> find_candidates(const Piece& piece) {
    const std::vector<V3>& positions = piece.positions;
    const std::vector<V3> normals = geo::smooth_normals(positions, piece.indices);
    const float most_lift = piece.head ? MOST_HEAD_LIFT : MOST_LIFT;
    std::map<EdgeKey, Candidate> candidates;
    for (std::size_t triangle = 0; triangle < triangle_count(piece.indices); ++triangle) {
        const Triangle corners = triangle_at(piece.indices, triangle);
        for (std::size_t edge = 0; edge < 3; ++edge) {
            const Index a = corners[edge];
            const Index b = corners[(edge + 1) % 3];
            if (const auto candidate = lifted_middle(positions[a], normals[a], positions[b], normals[b], most_lift)) {
                // An inner edge turns up once for each triangle beside it. The first candidate
                // stands, so both sides are given the same point and no crack opens between them.
                candidates.try_emplace(key_of(positions[a], positions[b]), *candidate);
            }
        }
    }
    return candidates;
}

std::map<EdgeKey, Candidate> heaviest(const std::map<EdgeKey, Candidate>& candidates, std::size_t budget) {
    std::vector<std::pair<EdgeKey, Candidate>> ranked(candidates.begin(), candidates.end());
    // The map hands over its entries in key order and the sort is stable, so edges of equal weight
    // are ranked by where they lie.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return is_heavier(a.second.weight, b.second.weight); });
    ranked.resize(std::min(budget, ranked.size()));
    return {ranked.begin(), ranked.end()};
}

/// The four bones that weigh most on the two vertices together.
BoneWeights skin_between(const Piece& piece, Index a, Index b) {
    struct Influence {
        Bone bone;
        float weight;
    };
    std::vector<Influence> merged;
    merged.reserve(8);
    for (const Index end : {a, b}) {
        for (std::size_t slot = 0; slot < 4; ++slot) {
            // Each end gives half of its weights, and a bone that both share is summed. If one end
            // hangs wholly on bone 3 and the other half on 3 and half on 7, the middle gets 0.75
            // and 0.25.
            const Influence half{piece.joints[end][slot], piece.weights[end][slot] * 0.5f};
            const auto known =
                std::find_if(merged.begin(), merged.end(), [&](Influence other) { return other.bone == half.bone; });
            if (known == merged.end()) {
                merged.push_back(half);
            } else {
                known->weight += half.weight;
            }
        }
    }
    std::sort(merged.begin(), merged.end(), [](Influence first, Influence second) {
        // Equal weights are settled by the lower bone, so that the choice of the four does not
        // depend on the order of the ends.
        return is_heavier(first.weight, second.weight) ||
               (!is_heavier(second.weight, first.weight) && first.bone < second.bone);
    });

    BoneWeights skin;
    for (std::size_t slot = 0; slot < std::min<std::size_t>(merged.size(), 4); ++slot) {
        skin.joints[slot] = merged[slot].bone;
        skin.weights[slot] = merged[slot].weight;
    }
    // Two ends can bring up to eight bones. Those beyond the fourth are dropped, and the rest must
    // be scaled up to make good the loss.
    return {skin.joints, sum_to_one(skin.weights)};
}

/// Adds triangles to a piece, cut up along the chosen edges.
class Splitter {
public:
    Splitter(Piece& piece, std::map<EdgeKey, Candidate> chosen) : piece_(piece), chosen_(std::move(chosen)) {}

    void add(Triangle corners) {
        std::array<std::optional<Index>, 3> middles;
        for (std::size_t edge = 0; edge < 3; ++edge) middles[edge] = middle_of(corners[edge], corners[(edge + 1) % 3]);

        // Turns the triangle until its split edges come first.
        if (std::count(middles.begin(), middles.end(), std::nullopt) % 3 != 0) {
            // Needs one or two split edges: with none or all three split, the loop would never
            // end, hence the test around it. If just the last edge is split, two turns bring it to
            // the front. Turning corners and middles together keeps them paired and preserves the
            // winding.
            while (!middles[0] || middles[2]) {
                std::rotate(corners.begin(), corners.begin() + 1, corners.end());
                std::rotate(middles.begin(), middles.begin() + 1, middles.end());
            }
        }

        const auto [a, b, c] = corners;
        const auto [ab, bc, ca] = middles;
        if (!ab) {
            piece_.add_triangle(a, b, c);
        } else if (!bc) {
            piece_.add_triangle(a, *ab, c);
            piece_.add_triangle(*ab, b, c);
        } else if (!ca) {
            // Cuts off the corner between the two split edges, then divides the remaining
            // four-sided part from the first middle to c.
            piece_.add_triangle(b, *bc, *ab);
            piece_.add_triangle(a, *ab, c);
            piece_.add_triangle(*ab, *bc, c);
        } else {
            piece_.add_triangle(a, *ab, *ca);
            piece_.add_triangle(*ab, b, *bc);
            piece_.add_triangle(*ca, *bc, c);
            piece_.add_triangle(*ab, *bc, *ca);
        }
    }

private:
    std::optional<Index> middle_of(Index a, Index b) {
        const auto candidate = chosen_.find(key_of(piece_.positions[a], piece_.positions[b]));
        if (candidate == chosen_.end()) return std::nullopt;
        // The point is looked up by position, but the vertex is shared by index. Triangles with
        // the same two vertices reuse one middle, while the two sides of a seam get one each, with
        // their own colour, zone and skin.
        const auto [middle, is_new] = middles_.try_emplace(std::minmax(a, b));
        if (is_new) {
            middle->second = piece_.add_vertex(candidate->second.point, (piece_.colours[a] + piece_.colours[b]) * 0.5f,
                                               piece_.zones[a], skin_between(piece_, a, b));
        }
        return middle->second;
    }

    Piece& piece_;
    std::map<EdgeKey, Candidate> chosen_;
    std::map<std::pair<Index, Index>, Index> middles_;
};

}  // namespace

void finish(std::string_view item, Level level, Piece& piece) {
    // Goes before the refinement, so that new vertices blend colours that are already toned.
    tone_down_whites(piece);
    if (level == Level::Near && !piece.local && !piece.bone && is_soft(item, piece)) {
        refine(piece, piece.head ? HEAD_EDGE_BUDGET : EDGE_BUDGET);
    }
}

void refine(Piece& piece, std::size_t budget) {
    Splitter splitter(piece, heaviest(find_candidates(piece), budget));
    // The candidates must be found before the list is emptied, and it must be empty before the
    // splitter appends to it. Each split edge adds one triangle on every side it has, so a budget
    // of 48 adds at most 96 triangles where no edge has more than two sides.
    const std::vector<Index> coarse = std::exchange(piece.indices, {});
    for (std::size_t triangle = 0; triangle < triangle_count(coarse); ++triangle) {
        splitter.add(triangle_at(coarse, triangle));
    }
}

Weights sum_to_one(Weights weights) {
    // The floor avoids a division by zero. Weights of 2, 1, 1 and 0 become 0.5, 0.25, 0.25 and 0.
    const float sum = std::max(1e-6f, weights[0] + weights[1] + weights[2] + weights[3]);
    for (float& weight : weights) weight /= sum;
    return weights;
}

}  // namespace ithmoor::toon::kit_surface
