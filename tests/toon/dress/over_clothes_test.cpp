#include "toon/dress/over_clothes.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "toon/body/torso.h"
#include "toon/dress/dresser.h"
#include "toon/dress/fitted.h"
#include "toon/dress/item_pieces.h"
#include "toon/dress/measurements.h"
#include "toon/geometry/geo.h"
#include "toon/geometry/primitives.h"
#include "toon/geometry/profile.h"
#include "toon/math/scalar.h"
#include "toon/ray.h"

namespace ithmoor::toon {
namespace {

/// Lets what is carried know all that the outfit wears.
void wear_all(OverClothes& carried, const Look& look, const Outfit& outfit, const wardrobe::Ctx& clothes) {
    for (const Worn& each : outfit.items()) carried.wear(ItemPieces(each.name, clothes, look.frame()).all());
}

/// What one item of a character's outfit becomes, dressed as the figure is.
std::vector<V3> dressed_piece(const Look& look, std::string_view item, std::string_view piece_name) {
    const Measurements measured = Measurements::of(look);
    const auto clothes = wardrobe::Ctx::of(measured.dims, {Level::Near}, measured.outfit);
    const Fit fit(look.frame(), measured.dims);
    OverClothes carried(clothes, fit);
    wear_all(carried, look, measured.outfit, clothes);
    const Dresser dresser{fit, Colouring::of(look), &carried};
    Sink sink(measured.skel.joints(), Level::Near);
    const ItemPieces pieces(item, clothes, look.frame());
    const OverClothes::Carrying carrying = carried.carrying(pieces.all());
    for (const Piece& piece : pieces) {
        if (piece.name == piece_name) dresser.emit(sink, piece, {}, carrying);
    }
    return std::move(sink).finish().body.positions;
}

/// The cloth of a sewn garment, without what is sewn onto it.
std::vector<V3> cloth_of(const Look& look, std::string_view item) {
    const Measurements measured = Measurements::of(look);
    const auto clothes = wardrobe::Ctx::of(measured.dims, {Level::Near}, measured.outfit);
    std::vector<V3> cloth;
    for (const Piece& piece : ItemPieces(item, clothes, look.frame())) {
        for (std::size_t vertex = 0; vertex < piece.positions.size(); ++vertex) {
            if (piece.zones[vertex] != Zone::Accent) cloth.push_back(piece.positions[vertex]);
        }
    }
    return cloth;
}

float distance_from_axis(V3 point) { return std::hypot(point.x, point.z); }

/// How far the strap lies out over the cloth at worst: its points against the cloth's nearest in height and turn.
float least_clearance(const std::vector<V3>& strap, const std::vector<V3>& cloth, float low, float high) {
    float least = 1;
    for (const V3 point : strap) {
        if (point.y < low || point.y > high) continue;
        for (const V3 other : cloth) {
            const float turn = std::remainder(std::atan2(point.x, point.z) - std::atan2(other.x, other.z), 2 * PI);
            if (std::abs(point.y - other.y) < 0.01f && std::abs(turn) < 0.05f) {
                const float gap = distance_from_axis(point) - distance_from_axis(other);
                least = std::min(least, gap);
            }
        }
    }
    return least;
}

TEST(OverClothes, LaysTheShieldsStrapOnTheTabardOfEveryBuild) {
    for (const std::uint8_t build : {std::uint8_t{0}, std::uint8_t{120}, std::uint8_t{255}}) {
        const Look look{.build = build, .role = "guard"};
        const Dims dims = Measurements::of(look).dims;
        const std::vector<V3> strap = dressed_piece(look, "shield_back", "shield_strap");
        const std::vector<V3> tabard = cloth_of(look, "tabard");
        const float clearance = least_clearance(strap, tabard, dims.hip_y + 0.15f, dims.shoulder_y - 0.1f);
        EXPECT_GT(clearance, -0.004f) << "build " << int{build};
        EXPECT_LT(clearance, 0.02f) << "build " << int{build} << ": it stands off the cloth";
    }
}

/// An open tube round the trunk's axis, sewn onto the trunk, its corners `radius` out; its bottom edge may hang from
/// other bones, as a skirt's hem does.
Piece sewn_tube(float radius, float bottom, float top, int sides = 24,
                BoneWeights hem = BoneWeights::rigid(Bone::Body)) {
    Piece piece{.fitted = true};
    for (int side = 0; side < sides; ++side) {
        const float angle = TAU * fraction(side, sides);
        for (const float y : {bottom, top}) {
            piece.add_vertex({radius * std::cos(angle), y, radius * std::sin(angle)}, WHITE, Zone::Main,
                             y == bottom ? hem : BoneWeights::rigid(Bone::Body));
        }
    }
    for (int side = 0; side < sides; ++side) {
        const auto at = [&](int step, int end) { return static_cast<Index>(2 * ((side + step) % sides) + end); };
        piece.add_triangle(at(0, 0), at(1, 0), at(1, 1));
        piece.add_triangle(at(0, 0), at(1, 1), at(0, 1));
    }
    return piece;
}

/// A middling guard, and the strap of the shield on the guard's back as the kit has it.
struct GuardsStrap {
    Look look{.build = 120, .role = "guard"};
    Measurements measured = Measurements::of(look);
    wardrobe::Ctx clothes = wardrobe::Ctx::of(measured.dims, {Level::Near}, measured.outfit);
    Fit fit{look.frame(), measured.dims};
    ItemPieces shield{"shield_back", clothes, look.frame()};
    const Piece* strap = [this]() -> const Piece* {
        const auto found =
            std::find_if(shield.begin(), shield.end(), [](const Piece& piece) { return piece.name == "shield_strap"; });
        return found == shield.end() ? nullptr : &*found;
    }();
};

TEST(OverClothes, LaysStrapsOnWhatIsSewnUnderThemWhereItStandsOutBeyondTheClothesOutline) {
    const GuardsStrap guard;
    ASSERT_NE(guard.strap, nullptr);
    const Measurements& measured = guard.measured;
    const auto& clothes = guard.clothes;
    const Fit& fit = guard.fit;
    const ItemPieces& shield = guard.shield;
    const Piece* const strap = guard.strap;
    float low = 10;
    float high = -10;
    float furthest = 0;
    for (std::size_t vertex = 0; vertex < strap->positions.size(); ++vertex) {
        const V3 fitted = dress::fitted(fit, *strap, vertex);
        low = std::min(low, fitted.y);
        high = std::max(high, fitted.y);
        furthest = std::max(furthest, distance_from_axis(fitted));
    }

    // Cloth that stands out well beyond where the strap lies, and beyond any outline that the clothes of this look
    // have; the strap comes to lie on it wherever it goes down the trunk.
    const float thick = furthest + 0.05f;
    const Piece cloth = sewn_tube(thick, low - 0.05f, high + 0.05f);
    OverClothes carried(clothes, fit);
    carried.wear({&cloth, 1});
    const OverClothes::Carrying carrying = carried.carrying(shield.all());
    ASSERT_TRUE(carrying.under_straps);
    const float flat_side = thick * std::cos(PI / 24);
    int checked = 0;
    for (std::size_t vertex = 0; vertex < strap->positions.size(); ++vertex) {
        const V3 placed = carried.placed(*strap, vertex, dress::fitted(fit, *strap, vertex), carrying);
        if (placed.y > measured.dims.shoulder_y - 0.05f) continue;
        EXPECT_GT(distance_from_axis(placed), flat_side) << "at y " << placed.y;
        ++checked;
    }
    EXPECT_GT(checked, 20);
}

TEST(OverClothes, LaysEveryCornerOfAStrapOverTheShouldersOnWhatIsSewnThere) {
    const GuardsStrap guard;
    ASSERT_NE(guard.strap, nullptr);
    const Piece& strap = *guard.strap;
    const float shoulders = guard.measured.dims.shoulder_y;
    float furthest = 0;
    float high = shoulders;
    for (std::size_t vertex = 0; vertex < strap.positions.size(); ++vertex) {
        const V3 fitted = dress::fitted(guard.fit, strap, vertex);
        if (fitted.y < shoulders) continue;
        furthest = std::max(furthest, distance_from_axis(fitted));
        high = std::max(high, fitted.y);
    }

    // A cape over the shoulders, as a mail coif has, that stands out beyond every corner of the strap's crest, even
    // those that lie furthest out towards the arm.
    const float thick = furthest + 0.02f;
    const Piece cape = sewn_tube(thick, shoulders - 0.1f, high + 0.05f);
    OverClothes carried(guard.clothes, guard.fit);
    carried.wear({&cape, 1});
    const OverClothes::Carrying carrying = carried.carrying(guard.shield.all());
    const float flat_side = thick * std::cos(PI / 24);
    int checked = 0;
    for (std::size_t vertex = 0; vertex < strap.positions.size(); ++vertex) {
        const V3 placed = carried.placed(strap, vertex, dress::fitted(guard.fit, strap, vertex), carrying);
        if (placed.y < shoulders + 0.02f) continue;
        EXPECT_GT(distance_from_axis(placed), flat_side) << "corner " << vertex << " at y " << placed.y;
        ++checked;
    }
    EXPECT_GE(checked, 4);
}

/// How far out from the axis a level ray in the direction of `point` meets a tube of this many flat sides.
float reach_of_tube(V3 point, float radius, int sides) {
    const float side = TAU / static_cast<float>(sides);
    const float from_corner = std::remainder(std::atan2(point.z, point.x), side);
    return radius * std::cos(side / 2) / std::cos(side / 2 - std::abs(from_corner));
}

TEST(OverClothes, LaysAStrapsFacesAndNotOnlyItsCornersOverTheCornersOfWhatIsSewnUnderIt) {
    const GuardsStrap guard;
    ASSERT_NE(guard.strap, nullptr);
    const Piece& strap = *guard.strap;
    std::vector<V3> fitted;
    float furthest = 0;
    for (std::size_t vertex = 0; vertex < strap.positions.size(); ++vertex) {
        fitted.push_back(dress::fitted(guard.fit, strap, vertex));
        furthest = std::max(furthest, distance_from_axis(fitted.back()));
    }

    // Six flat sides: a straight face between two corners of the strap on either side of one of the tube's edges
    // would cut through it by centimetres.
    constexpr int SIDES = 6;
    const float corner = furthest + 0.05f;
    const Piece cloth = sewn_tube(corner, 0, 2, SIDES);
    OverClothes carried(guard.clothes, guard.fit);
    carried.wear({&cloth, 1});
    const OverClothes::Carrying carrying = carried.carrying(guard.shield.all());
    std::vector<V3> placed;
    for (std::size_t vertex = 0; vertex < strap.positions.size(); ++vertex) {
        placed.push_back(carried.placed(strap, vertex, fitted[vertex], carrying));
    }
    const float below = guard.measured.dims.shoulder_y - 0.05f;
    int checked = 0;
    for (std::size_t at = 0; at < 3 * triangle_count(strap.indices); ++at) {
        const V3 from = placed[strap.indices[at]];
        const V3 to = placed[strap.indices[at - at % 3 + (at + 1) % 3]];
        if (from.y > below || to.y > below) continue;
        for (const float share : {0.25f, 0.5f, 0.75f}) {
            const V3 point = lerp(from, to, share);
            EXPECT_GT(distance_from_axis(point), reach_of_tube(point, corner, SIDES)) << "at y " << point.y;
            ++checked;
        }
    }
    EXPECT_GT(checked, 100);
}

/// A box of the kit skinned to the trunk, as a bag on the back is.
Piece kit_box(V3 centre, V3 size) {
    const Geo cube = geo::box_geo();
    Piece piece{.name = "bag"};
    for (const V3 corner : cube.positions) {
        piece.add_vertex(centre + corner * size, WHITE, Zone::Main, BoneWeights::rigid(Bone::Body));
    }
    piece.indices = cube.indices;
    return piece;
}

TEST(OverClothes, MovesABagOnTheBackAsAWholeOutOverTheClothes) {
    const Look look{.build = 120};
    const Measurements measured = Measurements::of(look);
    const auto clothes = wardrobe::Ctx::of(measured.dims, {Level::Near}, measured.outfit);
    const Fit fit(look.frame(), measured.dims);
    const float y = fit.ref_dims.hip_y + 0.1f;
    const float bare_back = geo::radius_at(Torso::control_points(fit.ref_dims), y) * fit.ref_dims.depth;
    constexpr V3 SIZE{0.2f, 0.16f, 0.08f};
    const struct {
        std::string_view name;
        float face;  ///< Of the bag against the back, from the trunk's axis on the reference body.
    } bags[] = {
        {"standing off the back", 0.26f},
        {"pressed as close to the bare back as a strap lies", bare_back + 0.01f},
    };
    for (const auto& [name, face] : bags) {
        const Piece bag = kit_box({0, y, face + SIZE.z / 2}, SIZE);
        float nearest = 1;
        for (std::size_t vertex = 0; vertex < bag.positions.size(); ++vertex) {
            const V3 fitted = dress::fitted(fit, bag, vertex);
            nearest = std::min(nearest, std::hypot(fitted.x, fitted.z));
        }

        // Thick clothes, which reach a hand's breadth beyond the bag's face against the back.
        OverClothes carried(clothes, fit);
        const float thick = nearest + 0.1f;
        const Piece cloth = sewn_tube(thick, measured.dims.hip_y - 0.1f, measured.dims.hip_y + 0.3f);
        carried.wear({&cloth, 1});
        const OverClothes::Carrying carrying = carried.carrying({&bag, 1});
        EXPECT_EQ(carrying.moved.x, 0) << name << ": straight back";
        EXPECT_GT(carrying.moved.z, 0.1f) << name;
        for (std::size_t vertex = 0; vertex < bag.positions.size(); ++vertex) {
            const V3 fitted = dress::fitted(fit, bag, vertex);
            const V3 placed = carried.placed(bag, vertex, fitted, carrying);
            EXPECT_EQ(placed, fitted + carrying.moved) << name << ": it keeps its shape";
            EXPECT_GT(std::hypot(placed.x, placed.z), thick) << name << ", corner " << vertex;
        }
        EXPECT_EQ(carried.moved({&cloth, 1}), V3{}) << "what is sewn does not move";
    }
}

/// How far out from the trunk's axis a level ray through `point` last meets a surface, if it meets it.
std::optional<float> last_crossing(std::span<const V3> positions, std::span<const Index> indices, V3 point) {
    const V3 origin{0, point.y, 0};
    const V3 way = normalised(V3{point.x, 0, point.z});
    std::optional<float> last;
    for (std::size_t triangle = 0; triangle < triangle_count(indices); ++triangle) {
        const auto [a, b, c] = triangle_at(indices, triangle);
        if (const auto distance = ray_meets(origin, way, positions[a], positions[b], positions[c])) {
            last = std::max(last.value_or(0.0f), *distance);
        }
    }
    return last;
}

TEST(OverClothes, KeepsABagOnASkirtOutsideItHoweverFarTheFlapUnderItSwings) {
    const Look look{.build = 120};
    const Measurements measured = Measurements::of(look);
    const auto clothes = wardrobe::Ctx::of(measured.dims, {Level::Near}, measured.outfit);
    const Fit fit(look.frame(), measured.dims);
    const float y = fit.ref_dims.hip_y;
    const Piece bag = kit_box({0, y, 0.3f}, {0.2f, 0.16f, 0.06f});
    std::vector<V3> fitted;
    for (std::size_t vertex = 0; vertex < bag.positions.size(); ++vertex)
        fitted.push_back(dress::fitted(fit, bag, vertex));
    const auto [low, high] = std::minmax_element(fitted.begin(), fitted.end(), [](V3 a, V3 b) { return a.y < b.y; });

    // A skirt under the bag whose every side is one face, from a waist that the trunk holds to a hem far below that
    // the back flap swings.
    const float top = high->y + 0.07f;
    const float hem = low->y - 0.42f;
    const Piece skirt = sewn_tube(0.2f, hem, top, 24, BoneWeights::rigid(Bone::FlapBack));
    const Piece trunk = sewn_tube(0.2f, hem, top);
    for (const bool on_skirt : {true, false}) {
        OverClothes carried(clothes, fit);
        carried.wear({on_skirt ? &skirt : &trunk, 1});
        const OverClothes::Carrying carrying = carried.carrying({&bag, 1});
        const std::vector<BoneWeights>* skins = carrying.skins_of(carrying.item.front());
        if (!on_skirt) {
            EXPECT_EQ(skins, nullptr) << "on cloth that only the trunk moves it keeps its own";
            continue;
        }
        ASSERT_NE(skins, nullptr);
        const V3 hinge = fit.joints[Bone::FlapBack];
        for (const float turn : {0.3f, 0.6f, 1.0f}) {
            // The hem swings back and up, as the ground pushes it when the wearer sits.
            const M4 swung = M4{.origin = hinge} * M4{.basis = M3::about_x(-turn)} * M4{.origin = -hinge};
            const auto posed = [&](V3 rest, const BoneWeights& skin) {
                V3 moved;
                for (std::size_t slot = 0; slot < skin.joints.size(); ++slot) {
                    moved += (skin.joints[slot] == Bone::FlapBack ? swung * rest : rest) * skin.weights[slot];
                }
                return moved;
            };
            std::vector<V3> cloth;
            for (std::size_t vertex = 0; vertex < skirt.positions.size(); ++vertex) {
                cloth.push_back(posed(skirt.positions[vertex], {skirt.joints[vertex], skirt.weights[vertex]}));
            }
            for (std::size_t vertex = 0; vertex < fitted.size(); ++vertex) {
                const V3 corner = posed(carried.placed(bag, vertex, fitted[vertex], carrying), (*skins)[vertex]);
                // Where the skirt has swung away from under a corner, nothing is left there to clear.
                const float under = last_crossing(cloth, skirt.indices, corner).value_or(0.0f);
                EXPECT_GT(distance_from_axis(corner), under)
                    << "corner " << vertex << " at y " << fitted[vertex].y << ", the flap turned by " << turn;
            }
        }
    }
}

TEST(OverClothes, LeavesTheShieldOnTheBackToTheRig) {
    const Look look{.build = 255, .role = "guard"};
    const Measurements measured = Measurements::of(look);
    const auto clothes = wardrobe::Ctx::of(measured.dims, {Level::Near}, measured.outfit);
    const Fit fit(look.frame(), measured.dims);
    OverClothes carried(clothes, fit);
    wear_all(carried, look, measured.outfit, clothes);
    EXPECT_EQ(carried.moved(ItemPieces("shield_back", clothes, look.frame()).all()), V3{});
    EXPECT_NE(carried.moved(ItemPieces("sword_hip", clothes, look.frame()).all()), V3{});
}

TEST(OverClothes, LeavesWhatIsNotAStrapOnTheTrunkAlone) {
    const Piece hand{.name = "hand_l", .positions = {{0.3f, 1, 0}}, .joints = {{Bone::HandL}}, .weights = {{1}}};
    const Piece sewn{
        .name = "tunic", .positions = {{0.1f, 1.2f, 0}}, .joints = {{Bone::Body}}, .weights = {{1}}, .fitted = true};
    const Piece shield{.bone = Bone::ShieldBack, .name = "shield_back", .positions = {{0, 1.2f, 0.2f}}};
    EXPECT_FALSE(OverClothes::lies_on_clothes(sewn));
    EXPECT_FALSE(OverClothes::lies_on_clothes(shield));
    ASSERT_TRUE(OverClothes::lies_on_clothes(hand));

    const Look look{.build = 120, .role = "guard"};
    const Measurements measured = Measurements::of(look);
    const auto clothes = wardrobe::Ctx::of(measured.dims, {Level::Near}, measured.outfit);
    const OverClothes carried(clothes, Fit(look.frame(), measured.dims));
    EXPECT_EQ(carried.placed(hand, 0, {0.3f, 1, 0}, {}), (V3{0.3f, 1, 0})) << "a hand does not move with the trunk";
}

}  // namespace
}  // namespace ithmoor::toon
