#include "toon/dress/over_clothes.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/lasting.h"
#include "base/numeric.h"
#include "base/smoothstep.h"
#include "toon/body/torso.h"
#include "toon/dress/fitted.h"
#include "toon/math/scalar.h"

namespace ithmoor::toon {
namespace {

/// How what is carried lies on the clothes.
struct Carried {
    float ease;        ///< Over the outermost top.
    float kit_room;    ///< From the bare reference trunk to the inner face of the kit's straps.
    float strap_band;  ///< Beyond that room, where a strap gives way to what stands out further, such as a bag, which
                       ///< moves as a whole.
    float fade;        ///< Below the shoulders, where the clothes give way to the kit's own path over them.
    float crest;       ///< Above the shoulder line, where a strap comes to lie wholly on the shoulders.
    float smallest;    ///< From the axis, under which a point is left where it is.
    float facing;      ///< Of a point's own direction along a thing's way out, under which moving it does not clear it.
    /// Along an edge from a strap to what it holds, how near to the strap's corner a point must be, as a square of the
    /// share of the way, for the corner to be lifted to clear it.
    float least_spread;
};

constexpr Carried CARRIED{.ease = 0.006f,
                          .kit_room = 0.032f,
                          .strap_band = 0.03f,
                          .fade = 0.08f,
                          .crest = 0.02f,
                          .smallest = 1e-4f,
                          .facing = 0.5f,
                          .least_spread = 0.25f * 0.25f};

/// How much of a vertex of a sewn piece one bone carries.
float weight_on(const Piece& piece, std::size_t vertex, Bone bone) {
    float weight = 0;
    for (std::size_t slot = 0; slot < piece.joints[vertex].size(); ++slot) {
        if (piece.joints[vertex][slot] == bone) weight += piece.weights[vertex][slot];
    }
    return weight;
}

float trunk_weight(const Piece& piece, std::size_t vertex) {
    if (piece.bone) return *piece.bone == Bone::Body ? 1.0f : 0.0f;
    return clamp01(weight_on(piece, vertex, Bone::Body));
}

/// The cloth that swings with a skirt is looked up in this many sectors round the axis.
constexpr int FLAP_SECTORS = 16;

/// The sectors from one to another the short way round, one bit each, both included.
std::uint16_t sectors_between(int from, int to) {
    constexpr int ROUND = FLAP_SECTORS - 1;
    const int forwards = (to - from) & ROUND;
    const bool ahead = forwards <= FLAP_SECTORS / 2;
    const int lowest = ahead ? from : to;
    const int count = (ahead ? forwards : FLAP_SECTORS - forwards) + 1;
    const auto run = static_cast<std::uint16_t>((1u << count) - 1);
    return std::rotl(run, lowest);
}

/// How much of a vertex of a sewn piece hangs from each of a skirt's flaps.
OverClothes::FlapShares flap_shares(const Piece& piece, std::size_t vertex) {
    return {.front = weight_on(piece, vertex, Bone::FlapFront), .back = weight_on(piece, vertex, Bone::FlapBack)};
}

/// How far a point of cloth that hangs from a skirt's flaps swings with each: the share of the point that follows the
/// flap, times its offset from the flap's hinge. Cloth on one long face between a held waist and a swinging hem turns
/// about the waist as a whole, further than the shares of its middle say.
struct Swing {
    V3 front;
    V3 back;
};

/// Which way, and how far for each radian, a point at `from_hinge` starts to move as a flap turns about its hinge, the
/// level line across the body.
V3 turning_way(V3 from_hinge) { return {0, -from_hinge.z, from_hinge.y}; }

/// The share of a flap's turn that moves a point at `from_hinge` with cloth facing `out` that swings by `swing`: above
/// all as far out of the cloth as the cloth moves, so that it does not sink into it, and as near as may be along it.
/// Where the flap turns the cloth along itself, as at the sides, how far the point moves along it decides.
float turning_as(V3 swing, V3 from_hinge, V3 out) {
    constexpr float ALONG = 0.25f;  ///< How much moving along the cloth counts against moving out of it.
    const V3 cloth = turning_way(swing);
    const V3 own = turning_way(from_hinge);
    const float cloth_out = dot(cloth, out);
    const float own_out = dot(own, out);
    const float wanted = own_out * cloth_out + ALONG * dot(own, cloth);
    const float reach = own_out * own_out + ALONG * dot(own, own);
    return reach > 1e-12f ? clamp01(wanted / reach) : 0.0f;
}

/// A vertex's own skin, with as much of what follows the trunk handed on to each flap as `flaps` says.
BoneWeights handed_to_flaps(const Piece& piece, std::size_t vertex, OverClothes::FlapShares flaps) {
    std::array<std::pair<Bone, float>, 6> kept{};
    std::size_t count = 0;
    const auto add = [&](Bone bone, float weight) {
        if (!(weight > 0)) return;
        for (std::size_t at = 0; at < count; ++at) {
            if (kept[at].first == bone) {
                kept[at].second += weight;
                return;
            }
        }
        kept[count++] = {bone, weight};
    };
    const float staying = clamp01(1 - flaps.front - flaps.back);
    float handed = 0;
    for (std::size_t slot = 0; slot < piece.joints[vertex].size(); ++slot) {
        const Bone bone = piece.joints[vertex][slot];
        const float weight = piece.weights[vertex][slot];
        if (bone == Bone::Body) {
            add(bone, weight * staying);
            handed += weight * (1 - staying);
        } else {
            add(bone, weight);
        }
    }
    const float flapped = flaps.front + flaps.back;
    if (flapped > 0) {
        add(Bone::FlapFront, handed * flaps.front / flapped);
        add(Bone::FlapBack, handed * flaps.back / flapped);
    }
    // The heaviest four, in a stable order, as the sink takes them.
    std::stable_sort(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(count),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    BoneWeights skin;
    float total = 0;
    for (std::size_t at = 0; at < std::min<std::size_t>(count, 4); ++at) total += kept[at].second;
    for (std::size_t at = 0; at < std::min<std::size_t>(count, 4); ++at) {
        skin.joints[at] = kept[at].first;
        skin.weights[at] = kept[at].second / total;
    }
    return skin;
}

/// From the trunk's axis, which is the y axis.
float level_distance(V3 point) { return std::sqrt(point.x * point.x + point.z * point.z); }

/// The level unit vector from the trunk's axis towards a point away from it.
V3 level_way(V3 point) { return V3{point.x, 0, point.z} / level_distance(point); }

/// How far out an ellipse of these half widths reaches in the level direction of `point`, bulged as the body is.
float reach_of(const Dims& dims, V3 point, float rx, float rz) {
    const float distance = level_distance(point);
    const float across = point.x / distance;
    const float along = point.z / distance;
    const float to_surface = 1 / level_distance({across / rx, 0, along / rz});
    return level_distance(bulged(dims, {across * to_surface, point.y, along * to_surface}));
}

/// The rig places the shield on the back itself, clear of what it covers, and its strap follows the clothes alone.
bool placed_by_rig(const Piece& piece) { return piece.bone == Bone::ShieldBack; }

/// Whether a vertex of a kit piece hangs on the trunk, which carries it over the clothes.
bool hangs_on_trunk(const Piece& piece, std::size_t vertex) {
    if (piece.fitted || piece.head || piece.local) return false;
    if (dress::is_scabbard(piece)) return true;
    if (piece.bone) return *piece.bone == Bone::Body || *piece.bone == Bone::SwordHip;
    return trunk_weight(piece, vertex) > 0.5f;
}

/// The kit sews a bag of its main cloth and its straps of leather. A bag may lie as close to the bare trunk as a strap
/// does, but it moves as a whole with what stands out beyond it, or its back would be pressed into the clothes alone.
bool is_cloth_of_bag(const Piece& piece, std::size_t vertex) { return piece.zones[vertex] == Zone::Main; }

/// The edges of a piece's faces that have a strap at one end at least, each once, whichever faces share it.
template <class Straps>
std::vector<std::array<Index, 2>> strapped_edges(const Piece& piece, const Straps& straps) {
    std::vector<std::array<Index, 2>> edges;
    for (std::size_t corner = 0; corner + 2 < piece.indices.size(); corner += 3) {
        for (std::size_t side = 0; side < 3; ++side) {
            const Index a = piece.indices[corner + side];
            const Index b = piece.indices[corner + (side + 1) % 3];
            if (straps[a].share > 0 || straps[b].share > 0) edges.push_back({std::min(a, b), std::max(a, b)});
        }
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    return edges;
}

/// Of those, the edges along a strap, and from a strap to the bag that it holds, which moves as a whole.
template <class Straps, class Held>
std::vector<std::array<Index, 2>> holding_edges(std::span<const std::array<Index, 2>> strapped, const Straps& straps,
                                                const Held& held) {
    std::vector<std::array<Index, 2>> edges;
    for (const auto& [a, b] : strapped) {
        const bool strapped_a = straps[a].share > 0;
        const bool strapped_b = straps[b].share > 0;
        // Every edge here has a strap at one end at least.
        if (strapped_a ? strapped_b || held(b) : held(a)) edges.push_back({a, b});
    }
    return edges;
}

/// The kit's straps are long faces between few corners, and the clothes may bulge between them. Calls `visit(share,
/// point)` for points at most `step` apart along the edge from `from` to `to`, `share` of the way along it.
template <class Visit>
void along_edge(V3 from, V3 to, float step, Visit visit) {
    const float steps = std::max(std::ceil(length(to - from) / step), 2.0f);
    for (float taken = 1; taken < steps; ++taken) {
        const float share = taken / steps;
        visit(share, lerp(from, to, share));
    }
}

/// Whether two points are the very same, as a value kept for one of them may stand for the other.
bool same_bits(V3 a, V3 b) {
    return std::bit_cast<std::uint32_t>(a.x) == std::bit_cast<std::uint32_t>(b.x) &&
           std::bit_cast<std::uint32_t>(a.y) == std::bit_cast<std::uint32_t>(b.y) &&
           std::bit_cast<std::uint32_t>(a.z) == std::bit_cast<std::uint32_t>(b.z);
}

/// How far a point of a carried thing must move along `out` to clear the clothes; 0 if it is clear.
float needed(const ClothesReach& reach, V3 at, V3 out) {
    const float distance = level_distance(at);
    const float facing = dot(out, V3{at.x, 0, at.z}) / distance;
    if (!(facing >= CARRIED.facing)) return 0;
    const float clothes = reach.at(at);
    return clothes > 0 ? (clothes + CARRIED.ease - distance) / facing : 0;
}

}  // namespace

/// How the kit's pieces are strapped over the reference trunk of their frame, each found once, by whichever thread
/// first needs it. Only pieces noted as the kit's are kept: those alone are sure to stay where they are and as they
/// are.
class OverClothes::KitStraps {
public:
    void note(std::span<const Piece> item) {
        const std::lock_guard lock(mutex_);
        for (const Piece& piece : item) {
            if (lies_on_clothes(piece)) known_.try_emplace(&piece);
        }
    }

    /// Whether the piece is the kit's; `found` is then what was kept of it over `reference`, if anything.
    bool find(const Piece& piece, const Dims& reference, const Strapping*& found) {
        const std::lock_guard lock(mutex_);
        const auto entry = known_.find(&piece);
        if (entry == known_.end()) return false;
        found = kept_over(entry->second, reference);
        return true;
    }

    /// Keeps what was measured of a piece of the kit, unless another thread was first.
    const Strapping* keep(const Piece& piece, const Dims& reference, Strapping measured) {
        const std::lock_guard lock(mutex_);
        Entry& entry = known_[&piece];
        if (!entry.strapping) entry = {reference, std::make_unique<const Strapping>(std::move(measured))};
        return kept_over(entry, reference);
    }

private:
    struct Entry {
        Dims reference{};
        std::unique_ptr<const Strapping> strapping;  ///< Never replaced once there, so it may be read unlocked.
    };

    /// A piece is only ever fitted from the reference body of its own frame, but what is kept must fit the body asked
    /// about in any case.
    static const Strapping* kept_over(const Entry& entry, const Dims& reference) {
        return entry.strapping && entry.reference == reference ? entry.strapping.get() : nullptr;
    }

    std::mutex mutex_;
    std::unordered_map<const Piece*, Entry> known_;
};

OverClothes::KitStraps& OverClothes::kit_straps() {
    // Background threads use it, as they use the kit that it is measured from.
    static Lasting<KitStraps> straps;
    return *straps;
}

void OverClothes::borrowed_from_kit(std::span<const Piece> item) { kit_straps().note(item); }

OverClothes::OverClothes(const wardrobe::Ctx& clothes, const Fit& fit)
    : clothes_(clothes), fit_(fit), reference_(fit.ref_dims), reference_trunk_(Torso::control_points(fit.ref_dims)) {}

void OverClothes::wear(std::span<const Piece> item) {
    std::size_t faces = 0;
    for (const Piece& piece : item) faces += piece.fitted ? piece.indices.size() / 3 : 0;
    make_room(worn_, faces);
    for (const Piece& piece : item) {
        if (!piece.fitted) continue;
        ClothesReach::faces_of(piece, worn_);
        add_flapped(piece);
    }
}

void OverClothes::add_flapped(const Piece& sewn) {
    if (sewn.bone) return;
    std::vector<FlapShares> shares;
    for (std::size_t vertex = 0; vertex < sewn.joints.size(); ++vertex) {
        const Joints& joints = sewn.joints[vertex];
        const bool on_flaps = std::any_of(joints.begin(), joints.end(),
                                          [](Bone bone) { return bone == Bone::FlapFront || bone == Bone::FlapBack; });
        if (!on_flaps) continue;
        if (shares.empty()) shares.resize(sewn.positions.size());
        shares[vertex] = flap_shares(sewn, vertex);
    }
    if (shares.empty()) return;
    const auto hangs = [&](Index vertex) { return shares[vertex].front + shares[vertex].back > 0; };
    for (std::size_t corner = 0; corner + 2 < sewn.indices.size(); corner += 3) {
        const std::array<Index, 3> at{sewn.indices[corner], sewn.indices[corner + 1], sewn.indices[corner + 2]};
        if (!(hangs(at[0]) || hangs(at[1]) || hangs(at[2])) || !ClothesReach::counts(sewn, at[0])) continue;
        const std::array<V3, 3> corners{sewn.positions[at[0]], sewn.positions[at[1]], sewn.positions[at[2]]};
        const auto [bottom, top] = std::minmax({corners[0].y, corners[1].y, corners[2].y});
        if (!(top > bottom)) continue;
        const std::array<int, 3> sector{flap_sector_of(corners[0]), flap_sector_of(corners[1]),
                                        flap_sector_of(corners[2])};
        const std::uint16_t sectors = sectors_between(sector[0], sector[1]) | sectors_between(sector[1], sector[2]) |
                                      sectors_between(sector[2], sector[0]);
        flapped_.push_back({corners, {shares[at[0]], shares[at[1]], shares[at[2]]}, bottom, top, sectors});
    }
}

OverClothes::FlapBands OverClothes::flap_bands() const {
    // Counted first, so that the whole index takes two blocks of memory however many bands there are.
    FlapBands bands;
    for (const Flapped& face : flapped_) {
        const std::size_t last = flap_band_of(face.top);
        if (last + 2 > bands.starts.size()) bands.starts.resize(last + 2, 0);
        for (std::size_t band = flap_band_of(face.bottom); band <= last; ++band) ++bands.starts[band + 1];
    }
    for (std::size_t band = 1; band < bands.starts.size(); ++band) bands.starts[band] += bands.starts[band - 1];
    bands.faces.resize(bands.starts.empty() ? 0 : bands.starts.back());
    std::vector<std::uint32_t> filled(bands.starts.begin(), bands.starts.end());
    for (std::size_t index = 0; index < flapped_.size(); ++index) {
        const Flapped& face = flapped_[index];
        for (std::size_t band = flap_band_of(face.bottom); band <= flap_band_of(face.top); ++band) {
            bands.faces[filled[band]++] = static_cast<std::uint32_t>(index);
        }
    }
    return bands;
}

int OverClothes::flap_sector_of(V3 point) {
    // A quarter turn is one unit of this measure, which grows with the angle from +x through +z.
    const float sum = std::abs(point.x) + std::abs(point.z);
    if (!(sum > 0)) return 0;
    const float across = point.x / sum;
    const float turn = point.z >= 0 ? 1 - across : 3 + across;
    return std::clamp(round_toward_zero<int>(turn * (FLAP_SECTORS / 4.0f)), 0, FLAP_SECTORS - 1);
}

std::size_t OverClothes::flap_band_of(float y) {
    return round_toward_zero<std::size_t>(std::clamp(y / FLAP_BAND, 0.0f, 1e4f));
}

std::optional<OverClothes::FlapShares> OverClothes::flaps_beneath(V3 point, const FlapBands& bands) const {
    const float distance = level_distance(point);
    if (!(distance > CARRIED.smallest)) return std::nullopt;
    const V3 way = V3{point.x, 0, point.z} / distance;
    const std::size_t band = flap_band_of(point.y);
    if (band + 1 >= bands.starts.size()) return std::nullopt;
    const auto sector = static_cast<std::uint16_t>(1u << flap_sector_of(point));
    const V3 hinge_front = fit_.joints[Bone::FlapFront];
    const V3 hinge_back = fit_.joints[Bone::FlapBack];
    float outermost = 0;
    std::optional<Swing> found;
    const Flapped* outer = nullptr;
    for (std::uint32_t at = bands.starts[band]; at < bands.starts[band + 1]; ++at) {
        const Flapped& face = flapped_[bands.faces[at]];
        if ((face.sectors & sector) == 0) continue;
        const auto& c = face.corners;
        if (!(point.y >= face.bottom && point.y <= face.top)) continue;
        // The level plane through the axis and the point must part the face's corners.
        const auto side_of = [&](V3 corner) { return way.x * corner.z - way.z * corner.x; };
        const float side_a = side_of(c[0]);
        const float side_b = side_of(c[1]);
        const float side_c = side_of(c[2]);
        if ((side_a > 0 && side_b > 0 && side_c > 0) || (side_a < 0 && side_b < 0 && side_c < 0)) continue;
        // The level section of the face at the point's height, with how far the cloth swings along it.
        const auto swing_at = [&](std::size_t corner) {
            return Swing{face.shares[corner].front * (c[corner] - hinge_front),
                         face.shares[corner].back * (c[corner] - hinge_back)};
        };
        std::array<V3, 2> ends;
        std::array<Swing, 2> swings;
        std::size_t cut = 0;
        for (std::size_t edge = 0; edge < 3 && cut < 2; ++edge) {
            const std::size_t next = (edge + 1) % 3;
            const float from = c[edge].y;
            const float to = c[next].y;
            if ((from <= point.y) == (to <= point.y)) continue;
            const float t = (point.y - from) / (to - from);
            ends[cut] = lerp(c[edge], c[next], t);
            const Swing swing_from = swing_at(edge);
            const Swing swing_to = swing_at(next);
            swings[cut] = {lerp(swing_from.front, swing_to.front, t), lerp(swing_from.back, swing_to.back, t)};
            ++cut;
        }
        if (cut < 2) continue;
        // Where the ray out through the point crosses that section.
        const V3 along = ends[1] - ends[0];
        const float facing = way.x * along.z - way.z * along.x;
        if (std::abs(facing) < 1e-12f) continue;
        const float t = (ends[0].x * way.z - ends[0].z * way.x) / facing;
        if (t < 0 || t > 1) continue;
        const float out = (ends[0].x * along.z - ends[0].z * along.x) / facing;
        if (!(out > outermost)) continue;
        outermost = out;
        found = Swing{lerp(swings[0].front, swings[1].front, t), lerp(swings[0].back, swings[1].back, t)};
        outer = &face;
    }
    if (!found) return std::nullopt;
    const V3 normal = normalised(area_vector(outer->corners[0], outer->corners[1], outer->corners[2]));
    const V3 facing_out = dot(normal, way) < 0 ? -normal : normal;
    return FlapShares{.front = turning_as(found->front, point - hinge_front, facing_out),
                      .back = turning_as(found->back, point - hinge_back, facing_out)};
}

std::vector<BoneWeights> OverClothes::skins_over_flaps(const Piece& piece, std::span<const V3> fitted,
                                                       const FlapBands& bands) const {
    std::vector<BoneWeights> skins;
    if (!lies_on_clothes(piece)) return skins;
    for (std::size_t vertex = 0; vertex < fitted.size(); ++vertex) {
        std::optional<FlapShares> flaps =
            trunk_weight(piece, vertex) > 0 ? flaps_beneath(fitted[vertex], bands) : std::nullopt;
        if (flaps && skins.empty()) {
            skins.reserve(fitted.size());
            for (std::size_t before = 0; before < vertex; ++before) {
                skins.push_back({piece.joints[before], piece.weights[before]});
            }
        }
        if (!flaps) {
            if (!skins.empty()) skins.push_back({piece.joints[vertex], piece.weights[vertex]});
            continue;
        }
        const float handed = flaps->front + flaps->back;
        // The flaps between them take no more than all of it.
        if (handed > 1) flaps = FlapShares{flaps->front / handed, flaps->back / handed};
        skins.push_back(handed_to_flaps(piece, vertex, *flaps));
    }
    return skins;
}

bool OverClothes::carries(std::span<const Piece> item) {
    return std::any_of(item.begin(), item.end(),
                       [](const Piece& piece) { return !piece.positions.empty() && hangs_on_trunk(piece, 0); });
}

bool OverClothes::lies_on_clothes(const Piece& piece) {
    return !piece.fitted && !piece.head && !piece.local && !piece.bone && !dress::is_scabbard(piece);
}

V3 OverClothes::moved(std::span<const Piece> item) const { return carrying(item).moved; }

OverClothes::Carrying OverClothes::carrying(std::span<const Piece> item) const {
    const std::span<const Piece> items[] = {item};
    return std::move(carrying(items).front());
}

std::vector<OverClothes::Carrying> OverClothes::carrying(std::span<const std::span<const Piece>> items) const {
    std::vector<Carrying> carried(items.size());
    if (worn_.empty()) return carried;
    std::vector<std::optional<Hanging>> hanging;
    hanging.reserve(items.size());
    std::vector<bool> strapped;
    strapped.reserve(items.size());
    std::vector<V3> asked;
    std::optional<FlapBands> flap_bands_of_clothes;
    for (std::size_t at = 0; at < items.size(); ++at) {
        Carrying& item = carried[at];
        item.item = items[at];
        item.fitted.reserve(item.item.size());
        item.straps.reserve(item.item.size());
        item.edges.reserve(item.item.size());
        item.skins.reserve(item.item.size());
        for (const Piece& piece : item.item) {
            std::vector<V3>& fitted = item.fitted.emplace_back();
            std::vector<Strap>& straps = item.straps.emplace_back();
            item.edges.emplace_back();
            item.skins.emplace_back();
            if (piece.fitted) continue;
            fitted.reserve(piece.positions.size());
            for (std::size_t vertex = 0; vertex < piece.positions.size(); ++vertex) {
                fitted.push_back(dress::fitted(fit_, piece, vertex));
            }
            if (!lies_on_clothes(piece)) continue;
            Strapping own;
            const Strapping& strapping = strapping_of(piece, own);
            straps = strapping.straps;
            // Over the shoulders a strap keeps the kit's path, and what it holds there is not lifted off.
            const float below_shoulders = clothes_.dims.shoulder_y - CARRIED.fade;
            item.edges.back() = holding_edges(strapping.edges, straps,
                                              [&](Index vertex) { return fitted[vertex].y < below_shoulders; });
            if (!flapped_.empty()) {
                if (!flap_bands_of_clothes) flap_bands_of_clothes = flap_bands();
                item.skins.back() = skins_over_flaps(piece, fitted, *flap_bands_of_clothes);
            }
        }
        const std::size_t asked_before = asked.size();
        add_strap_points(item, asked);
        strapped.push_back(asked.size() > asked_before);
        const auto& hangs = hanging.emplace_back(hanging_of(item));
        if (hangs) asked.insert(asked.end(), hangs->points.begin(), hangs->points.end());
    }
    if (asked.empty()) return carried;

    // One look at the clothes serves them all: whatever stands out at the heights and in the directions asked about.
    const auto reach = std::make_shared<const ClothesReach>(reach_over(asked));
    for (std::size_t at = 0; at < items.size(); ++at) {
        if (const auto& hangs = hanging[at]) {
            float most = 0;
            for (const V3 point : hangs->points) most = std::max(most, needed(*reach, point, hangs->out));
            carried[at].moved = hangs->out * most;
        }
        if (strapped[at]) {
            carried[at].under_straps = reach;
            lay_over_faces(carried[at]);
        }
    }
    return carried;
}

namespace {

/// What is known of each vertex of a piece of a carried thing, if the piece is one of its pieces and that is known.
template <class Known>
const std::vector<Known>* known_of(std::span<const Piece> item, const std::vector<std::vector<Known>>& known,
                                   const Piece& piece) {
    if (item.empty() || &piece < item.data() || &piece >= item.data() + item.size()) return nullptr;
    const auto at = static_cast<std::size_t>(&piece - item.data());
    if (at >= known.size()) return nullptr;
    return known[at].size() == piece.positions.size() ? &known[at] : nullptr;
}

}  // namespace

const std::vector<V3>* OverClothes::Carrying::fitted_of(const Piece& piece) const {
    return known_of(item, fitted, piece);
}

const std::vector<BoneWeights>* OverClothes::Carrying::skins_of(const Piece& piece) const {
    return known_of(item, skins, piece);
}

const std::vector<OverClothes::Strap>* OverClothes::Carrying::straps_of(const Piece& piece) const {
    return known_of(item, straps, piece);
}

std::optional<OverClothes::Hanging> OverClothes::hanging_of(const Carrying& carrying) const {
    const std::span<const Piece> item = carrying.item;
    const bool rig_places_it = std::any_of(item.begin(), item.end(), placed_by_rig);
    if (rig_places_it || !carries(item)) return std::nullopt;
    const Surface surface = surface_of(carrying);
    const V3 middle = surface.middle;
    if (!(level_distance(middle) > CARRIED.smallest)) return std::nullopt;

    // Straight out to the side that it hangs at, or straight back, so that it keeps its place along the body.
    const bool beside = std::abs(middle.x) > std::abs(middle.z);
    const V3 out = beside ? V3{std::copysign(1.0f, middle.x), 0, 0} : V3{0, 0, std::copysign(1.0f, middle.z)};
    std::vector<V3> points = surface.facing(item, out, band()).crossed();
    if (points.empty()) return std::nullopt;

    // A sheath swings forward on its belt as the body lies down, and must then clear the clothes as far forward as
    // the belt end at its front.
    if (std::any_of(item.begin(), item.end(), dress::is_scabbard)) {
        float front = std::numeric_limits<float>::infinity();
        for (const V3 at : points) front = std::min(front, at.z);
        const std::size_t hanging = points.size();
        for (std::size_t at = 0; at < hanging; ++at) {
            if (points[at].z > front) points.push_back({points[at].x, points[at].y, front});
        }
    }
    return Hanging{.out = out, .points = std::move(points)};
}

void OverClothes::add_strap_points(const Carrying& carrying, std::vector<V3>& points) const {
    for (std::size_t at = 0; at < carrying.straps.size(); ++at) {
        const std::vector<Strap>& straps = carrying.straps[at];
        if (straps.empty()) continue;
        const std::vector<V3>& fitted = carrying.fitted[at];
        for (std::size_t vertex = 0; vertex < straps.size(); ++vertex) {
            if (straps[vertex].share > 0) points.push_back(fitted[vertex]);
        }
        // A strap moves out level, so its edges keep the heights and directions that they have as fitted. The clothes
        // are followed in bands, and one point in each tells which of them to look at.
        for (const auto& [a, b] : carrying.edges[at]) {
            along_edge(fitted[a], fitted[b], band(), [&](float, V3 point) { points.push_back(point); });
        }
    }
}

void OverClothes::lay_over_faces(Carrying& carrying) const {
    const ClothesReach& sewn = *carrying.under_straps;
    std::vector<V3> laid;
    std::vector<float> lift;
    for (std::size_t at = 0; at < carrying.straps.size(); ++at) {
        std::vector<Strap>& straps = carrying.straps[at];
        if (straps.empty()) continue;
        const Piece& piece = carrying.item[at];
        laid.assign(straps.size(), V3{});
        for (std::size_t vertex = 0; vertex < straps.size(); ++vertex) {
            Strap& strap = straps[vertex];
            if (!(strap.share > 0)) continue;
            // Where it lies on the clothes is the same with its faces cleared, and is found only once.
            const V3 point = carrying.fitted[at][vertex];
            strap.on_clothes = on_clothes(point, strap, carrying);
            strap.rests_at = point;
            strap.rests = true;
            laid[vertex] = placed(piece, vertex, point, carrying);
        }
        const auto is_strap = [&](Index vertex) { return straps[vertex].share > 0; };
        for (const std::array<Index, 2>& edge : carrying.edges[at]) {
            for (const Index vertex : edge) {
                if (!is_strap(vertex)) laid[vertex] = placed(piece, vertex, carrying.fitted[at][vertex], carrying);
            }
        }
        lift.assign(straps.size(), 0.0f);
        for (const std::array<Index, 2>& edge : carrying.edges[at]) {
            const Index a = edge[0];
            const Index b = edge[1];
            const float liftable_a = is_strap(a) ? 1.0f : 0.0f;
            const float liftable_b = is_strap(b) ? 1.0f : 0.0f;
            const float from_axis_a = level_distance(laid[a]);
            const float from_axis_b = level_distance(laid[b]);
            const V3 way_a = level_way(laid[a]);
            const V3 way_b = level_way(laid[b]);
            along_edge(laid[a], laid[b], 0.5f * band(), [&](float share, V3 point) {
                const float reach = sewn.at(point);
                const float distance = level_distance(point);
                const bool off_axis = std::min({distance, from_axis_a, from_axis_b}) > CARRIED.smallest;
                if (!(reach > 0 && off_axis)) return;
                // Lifting both corners by one length lifts the edge between them a little less, as their directions
                // part.
                const V3 way = lerp(way_a, way_b, share);
                const float carried = dot(way, level_way(point));
                const float short_by = (reach + CARRIED.ease - distance) / std::max(carried, CARRIED.facing);
                if (!(short_by > 0)) return;
                // The nearer corner takes more of it: the least lift of the two that clears this point. What a strap
                // holds moves as a whole and clears itself, so near it the strap's corner does not stand up for it.
                const float spread = liftable_a * (1 - share) * (1 - share) + liftable_b * share * share;
                if (!(spread >= CARRIED.least_spread)) return;
                lift[a] = std::max(lift[a], liftable_a * short_by * (1 - share) / spread);
                lift[b] = std::max(lift[b], liftable_b * short_by * share / spread);
            });
        }
        for (std::size_t vertex = 0; vertex < straps.size(); ++vertex) straps[vertex].over_faces = lift[vertex];
    }
}

ClothesReach OverClothes::reach_over(std::span<const V3> points) const {
    // Whatever stands out beyond the points at their heights may bury them.
    const float band = this->band();
    const Bounds along = Bounds::of(points);
    constexpr float FAR = std::numeric_limits<float>::infinity();
    const Bounds region{{-FAR, along.min.y - band, -FAR}, {FAR, along.max.y + band, FAR}};
    ClothesReach reach(band * std::floor(region.min.y / band), region.max.y, band);
    reach.look_towards(points);
    for (const auto& face : worn_) reach.add_within(face, region);
    return reach;
}

V3 OverClothes::placed(const Piece& piece, std::size_t vertex, V3 point, const Carrying& carrying) const {
    if (!lies_on_clothes(piece)) return hangs_on_trunk(piece, vertex) ? point + carrying.moved : point;
    const float distance = level_distance(point);
    const Strap strap = distance > CARRIED.smallest ? strap_of(piece, vertex, carrying) : Strap{};
    const V3 whole = point + carrying.moved * ((1 - strap.share) * dress::share_of_bag(fit_, piece, vertex));
    if (!(strap.share > 0)) return whole;

    const float lying =
        strap.rests && same_bits(strap.rests_at, point) ? strap.on_clothes : on_clothes(point, strap, carrying);
    const float lift = (lying + strap.over_faces - distance) / distance;
    return whole + strap.share * lift * V3{point.x, 0, point.z};
}

float OverClothes::on_clothes(V3 point, const Strap& strap, const Carrying& carrying) const {
    // Over the shoulders the kit's straps keep their own path, which the outline of the clothes there does not reach.
    const float distance = level_distance(point);
    const float below_shoulders = smoothstep((clothes_.dims.shoulder_y - point.y) / CARRIED.fade);
    const float on_outline = lerp(distance, outermost(point) + strap.above_room, below_shoulders);
    // But what is sewn may stand out beyond that outline anywhere, and then the strap lies on it.
    const float sewn = carrying.under_straps ? carrying.under_straps->at(point) : 0;
    const float on_sewn = sewn > 0 ? sewn + CARRIED.ease + std::max(strap.above_room, 0.0f) : 0;
    return std::max(on_outline, on_sewn);
}

OverClothes::Strap OverClothes::strap_of(const Piece& piece, std::size_t vertex) const {
    if (!lies_on_clothes(piece)) return {};
    const V3 stored = piece.positions[vertex];
    const float stored_distance = level_distance(stored);
    const float weight = trunk_weight(piece, vertex);
    if (!(stored_distance > CARRIED.smallest && weight > 0) || is_cloth_of_bag(piece, vertex)) return {};

    // Where the trunk's profile closes in over the shoulders, the neck still stands under a strap.
    const float bare = std::max(geo::radius_at(reference_trunk_, stored.y), reference_.neck_r);
    const float room = bare + CARRIED.kit_room;
    const float above_room = stored_distance - reach_of(reference_, stored, room, reference_.depth * room);
    // Over the shoulders nothing is carried but straps, and the trunk's profile, closing in to the neck there, does not
    // tell how far out they lie: every corner of them lies on what is worn there, by the ease alone.
    const float on_shoulders = smoothstep((stored.y - reference_.shoulder_y) / CARRIED.crest);
    const float share = std::max(clamp01(2 - 2 * above_room / CARRIED.strap_band), on_shoulders);
    return {.share = weight * share, .above_room = lerp(above_room, 0.0f, on_shoulders)};
}

const OverClothes::Strapping& OverClothes::strapping_of(const Piece& piece, Strapping& own) const {
    const auto measure = [&] {
        Strapping measured;
        measured.straps.reserve(piece.positions.size());
        for (std::size_t vertex = 0; vertex < piece.positions.size(); ++vertex) {
            measured.straps.push_back(strap_of(piece, vertex));
        }
        measured.edges = strapped_edges(piece, measured.straps);
        return measured;
    };
    KitStraps& kit = kit_straps();
    const Strapping* found = nullptr;
    if (kit.find(piece, reference_, found) && !found) found = kit.keep(piece, reference_, measure());
    if (found) return *found;
    own = measure();
    return own;
}

OverClothes::Strap OverClothes::strap_of(const Piece& piece, std::size_t vertex, const Carrying& carrying) const {
    // A piece that does not lie on the clothes has none known, and measures as no strap.
    const std::vector<Strap>* known = carrying.straps_of(piece);
    return known ? (*known)[vertex] : strap_of(piece, vertex);
}

OverClothes::Surface OverClothes::surface_of(const Carrying& carrying) const {
    Surface surface;
    for (std::size_t at = 0; at < carrying.item.size(); ++at) {
        const Piece& piece = carrying.item[at];
        std::vector<std::optional<V3>>& corners = surface.corners.emplace_back(piece.positions.size());
        // Known once for the whole piece.
        const bool on_clothes = lies_on_clothes(piece);
        const std::vector<Strap>* straps = on_clothes ? carrying.straps_of(piece) : nullptr;
        for (std::size_t vertex = 0; vertex < piece.positions.size(); ++vertex) {
            if (!hangs_on_trunk(piece, vertex) || dress::share_of_bag(fit_, piece, vertex) < 1) continue;
            const float strapped = !on_clothes ? 0 : (straps ? (*straps)[vertex] : strap_of(piece, vertex)).share;
            if (strapped > 0) continue;
            const V3 point = carrying.fitted[at][vertex];
            if (!(level_distance(point) > CARRIED.smallest)) continue;
            corners[vertex] = point;
            surface.middle += V3{point.x, 0, point.z};
        }
    }
    return surface;
}

/// The faces of a carried thing that turn towards the body, which clothes may bulge into between its corners, as near
/// to the axis as they come at each height and in each direction.
ClothesReach OverClothes::Surface::facing(std::span<const Piece> item, V3 out, float band) const {
    std::vector<std::array<V3, 3>> faces;
    float low = std::numeric_limits<float>::infinity();
    float high = -low;
    for (std::size_t at = 0; at < item.size(); ++at) {
        const Piece& piece = item[at];
        for (std::size_t corner = 0; corner + 2 < piece.indices.size(); corner += 3) {
            const auto& a = corners[at][piece.indices[corner]];
            const auto& b = corners[at][piece.indices[corner + 1]];
            const auto& c = corners[at][piece.indices[corner + 2]];
            if (a && b && c && dot(normalised(area_vector(*a, *b, *c)), out) < CARRIED.facing) {
                faces.push_back({*a, *b, *c});
                low = std::min({low, a->y, b->y, c->y});
                high = std::max({high, a->y, b->y, c->y});
            }
        }
    }
    // The bands lie on one grid up from the ground, whatever the thing, and so meet those of the clothes.
    ClothesReach nearest(faces.empty() ? 0 : band * std::floor(low / band), faces.empty() ? 0 : high, band,
                         ClothesReach::Keeps::Nearest);
    for (const auto& face : faces) nearest.add_triangle(face);
    return nearest;
}

float OverClothes::band() const {
    // Coarser garments are followed in coarser bands.
    return clothes_.quality.pick(0.02f, 0.03f, 0.03f);
}

float OverClothes::outermost(V3 point) const {
    const wardrobe::Girth top = clothes_.surface_at(point.y, CARRIED.ease);
    return reach_of(clothes_.dims, point, top.rx, top.rz);
}

}  // namespace ithmoor::toon
