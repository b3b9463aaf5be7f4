/*
 * Sews garments by name at each level of quality and on a range of bodies, then measures the
 * resulting pieces: whether their lists are sound, how many triangles they have, how far they
 * reach, which parts of the body they hide and which bones carry them. Almost every test goes
 * through one helper that sews a garment over no other clothes. The checks on a piece build on one
 * another: its lists and indices must hold before its triangles can be sorted into connected
 * parts, and each part's signed volume then tells whether it faces outwards. Expected values come
 * from tables and from heights worked out on one average body.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <numeric>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "toon/wardrobe/wardrobe.h"

namespace ithmoor::toon::wardrobe {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

// The body with all four sliders halfway. The heights below derive from it, so expected values
// written as offsets from them follow a change in its proportions.
const Dims AVERAGE = dims_of({0.5f, 0.5f, 0.5f, 0.5f});
const float HIP = AVERAGE.hip_y;
const float SHOULDER = AVERAGE.shoulder_y;
const float KNEE = HIP - AVERAGE.thigh_len;
// A fixed drop from the shoulder, not a measure read from the body, so it holds only as long as
// the elbow stays 0.32 under the shoulder.
const float ELBOW = SHOULDER - 0.32f;
const float CROWN = AVERAGE.neck_y + 0.307f;

// The empty outfit means that nothing is worn beneath. A name that has no pieces makes value()
// throw, which fails the running test at once.
std::vector<Piece> sewn(std::string_view name, const Quality& quality = {}, const Dims& dims = AVERAGE) {
    return pieces(name, Ctx::of(dims, quality, {})).value();
}

// Sums over all pieces, since a garment may have more than one: the tabard's count covers both its
// panels.
std::size_t triangles_of(const std::vector<Piece>& garment) {
    std::size_t triangles = 0;
    for (const Piece& piece : garment) triangles += triangle_count(piece.indices);
    return triangles;
}

// The length is finite only if all three coordinates are, so one test covers them. A NaN in the
// sway or the weights fails too, because comparisons with NaN are false. Weights must add up to 1,
// or the skinned vertex would be scaled towards or away from the origin.
bool is_sound_vertex(const Piece& piece, std::size_t vertex) {
    const Weights& weights = piece.weights[vertex];
    return std::isfinite(length(piece.positions[vertex])) && piece.sway[vertex] >= 0 && piece.sway[vertex] <= 1 &&
           *std::min_element(weights.begin(), weights.end()) >= 0 &&
           std::abs(std::accumulate(weights.begin(), weights.end(), 0.0f) - 1) < 1e-5f;
}

// The order matters: sizes are compared before the vertex loop indexes weights and sway, and
// indices are checked against the vertex count before the caller follows them. An ASSERT returns
// from this function alone, so a caller has to look for a fatal failure itself. An empty index
// list passes.
void check_lists(const Piece& piece) {
    ASSERT_TRUE(piece.fitted && piece.ink && !piece.head && !piece.local && !piece.bone);
    const std::size_t vertices = piece.positions.size();
    ASSERT_THAT((std::array{piece.colours.size(), piece.zones.size(), piece.joints.size(), piece.weights.size(),
                            piece.sway.size()}),
                Each(vertices));
    ASSERT_EQ(piece.indices.size() % 3, 0u);
    ASSERT_TRUE(std::all_of(piece.indices.begin(), piece.indices.end(), [&](Index index) { return index < vertices; }));
    for (std::size_t vertex = 0; vertex < vertices; ++vertex) ASSERT_TRUE(is_sound_vertex(piece, vertex)) << vertex;
}

/// The triangles of each lathe, sheet, box or ball of a piece.
std::map<Index, std::vector<Triangle>> parts_of(const Piece& piece) {
    // Vertices are grouped by union-find: each starts as its own leader, and the corners of a
    // triangle are joined under one. Triangles 0 5 1 and 0 4 5 share vertices 0 and 5 and so end
    // in one part, while parts that merely touch, with vertices of their own, stay apart.
    std::vector<Index> leader(piece.positions.size());
    std::iota(leader.begin(), leader.end(), 0);
    // Climbs to the vertex that leads itself. On the way it points each vertex it passes at its
    // leader's leader, which keeps later climbs short.
    const auto root = [&](Index vertex) {
        while (leader[vertex] != vertex) vertex = leader[vertex] = leader[leader[vertex]];
        return vertex;
    };
    for (std::size_t at = 0; at < piece.indices.size(); ++at) {
        // The first corner of the triangle that this index belongs to: for at = 7 it is index 6.
        // Joining that corner to itself changes nothing.
        const Index joined = root(piece.indices[at - at % 3]);
        leader[root(piece.indices[at])] = joined;
    }
    // Needs a second pass, because a leader may still change until the last triangle is joined.
    // The key is just the number of the leading vertex, and a vertex that no triangle uses makes
    // no part.
    std::map<Index, std::vector<Triangle>> parts;
    for (std::size_t at = 0; at < triangle_count(piece.indices); ++at) {
        // One corner is enough to find the part, as all three have the same root by now.
        parts[root(piece.indices[3 * at])].push_back(triangle_at(piece.indices, at));
    }
    return parts;
}

/// The volume between a part and the upright axis that it is turned round: its own if it is closed, and negative if it
/// is inside out.
float swept_volume(const Piece& piece, const std::vector<Triangle>& part) {
    // The axis stands at z = 0 and at the mean x of the part's corners, so a leg or a sleeve off
    // to one side is measured round its own middle rather than the body's.
    const std::vector<V3>& at = piece.positions;
    float axis_x = 0;
    for (const auto [a, b, c] : part) axis_x += (at[a].x + at[b].x + at[c].x) / static_cast<float>(3 * part.size());
    float volume = 0;
    for (const auto [a, b, c] : part) {
        const V3 middle = (at[a] + at[b] + at[c]) / 3;
        // By the divergence theorem the volume is half the flow of (x, 0, z) out through the
        // surface, and an area vector is twice the triangle's area, hence the 4. An upright tube 2
        // by 2 and 1 high gives 4 / 4 = 1 for each side, 4 in all. Level faces add nothing, so a
        // tube without end caps measures the same as a closed one.
        volume += dot(area_vector(at[a], at[b], at[c]), {middle.x - axis_x, 0, middle.z}) / 4;
    }
    return volume;
}

// Relies on the levels being listed from near to far: each may have at most as many triangles as
// the one before it. The largest possible count to begin with lets the first level pass.
void check_garment(std::string_view name, const Dims& dims, Detail detail) {
    std::size_t triangles_nearer = SIZE_MAX;
    for (const Level level : enum_values<Level>) {
        SCOPED_TRACE(name_of(level));
        const std::vector<Piece> garment = sewn(name, {level, {detail}}, dims);
        for (const Piece& piece : garment) {
            // Stops here on a failure, for sorting an out-of-range index into parts would read
            // past the end of the leaders.
            ASSERT_NO_FATAL_FAILURE(check_lists(piece));
            // Works both ways: the pouch must vanish when far, and anything else without triangles
            // is an error. With no triangles there are no parts, so the volume check has nothing
            // to look at.
            EXPECT_EQ(piece.indices.empty(), name == "pouch" && level == Level::Far);
            for (const auto& [vertex, part] : parts_of(piece)) EXPECT_GT(swept_volume(piece, part), 0) << vertex;
        }
        EXPECT_LE(triangles_of(garment), triangles_nearer);
        triangles_nearer = triangles_of(garment);
    }
}

// Some sliders go beyond the range from 0 to 1, down to -0.25 and up to 2, to see that the
// patterns hold there as well.
TEST(Wardrobe, EveryGarmentIsSoundOnEveryBodyAtEveryQuality) {
    constexpr Sliders EXTREMES[] = {{0, 0, 0, 0}, {1, 1, 1, 1},      {1, 0, 0, 0},
                                    {0, 1, 1, 1}, {2, 2, 2, -0.25f}, {-0.25f, -0.25f, -0.25f, 2}};
    for (const std::string_view name : garment_names()) {
        // Taken by reference, because the message below finds the body's number from its address
        // within the array.
        for (const Sliders& sliders : EXTREMES) {
            for (const Detail detail : enum_values<Detail>) {
                SCOPED_TRACE(testing::Message() << name << ", body " << &sliders - EXTREMES << ", " << name_of(detail));
                check_garment(name, dims_of(sliders), detail);
            }
        }
    }
}

// Names must match exactly: a capital or a trailing space is enough to miss. The name of a single
// piece, such as tabard_front, is not the name of a garment.
TEST(Wardrobe, KnowsExactlyItsOwnNames) {
    // A new garment changes this count and needs a row in both tables below, the triangles and the
    // sums.
    EXPECT_EQ(garment_names().size(), 32u);
    for (const std::string_view name : {"Hood", "hood ", "shirt", "tabard_front", "gloves", ""}) {
        EXPECT_FALSE(pieces(name, Ctx::of(AVERAGE, {}, {}))) << name;
    }
    for (const std::string_view name : garment_names()) {
        std::vector<std::string> piece_names;
        for (const Piece& piece : sewn(name)) piece_names.push_back(piece.name);
        // The order counts as well, since other tests take the tabard's front panel with front()
        // and its back panel with back().
        if (name == "tabard") {
            EXPECT_THAT(piece_names, ElementsAre("tabard_front", "tabard_back"));
        } else {
            EXPECT_THAT(piece_names, ElementsAre(name));
        }
    }
}

TEST(Wardrobe, EachLevelHasItsRingsAndTrimmings) {
    // Triangles near, mid and far, counted by hand from each pattern's rings, segments and small parts. The tabard's
    // panels also take a ring at each height where the shirt under them has one and they have none: near, its two hem
    // rings; at the middle level those, its ring over the pelvis and its ring on the shoulders; far, its hem, its ring
    // over the pelvis and its ring at the waist. So does the jerkin over its shirt, up to where it dives under it: the
    // two hem rings near and at the middle level, the hem far; and at the middle level and far one more, where it stops
    // clearing the shirt.
    const std::map<std::string_view, std::array<std::size_t, 3>> expected{
        {"cap", {244, 70, 42}},           {"woolcap", {208, 70, 42}},      {"hat", {594, 198, 108}},
        {"coif", {580, 90, 54}},          {"scarf", {660, 174, 114}},      {"hood", {792, 278, 102}},
        {"mailcoif", {698, 152, 78}},     {"shirt_long", {862, 364, 108}}, {"shirt_rolled", {790, 316, 84}},
        {"tunic_short", {918, 396, 120}}, {"tunic_long", {918, 396, 120}}, {"kirtle", {1030, 348, 120}},
        {"gown", {1030, 348, 120}},       {"robe", {910, 452, 152}},       {"jerkin", {824, 176, 72}},
        {"gambeson", {1310, 460, 156}},   {"mail", {750, 348, 96}},        {"tabard", {504, 312, 144}},
        {"cloak", {572, 248, 60}},        {"mantle", {304, 96, 36}},       {"hood_down", {296, 216, 72}},
        {"belt", {132, 72, 12}},          {"pouch", {160, 60, 0}},         {"apron_shop", {260, 120, 84}},
        {"apron_over", {260, 120, 84}},   {"apron_smith", {260, 120, 84}}, {"hose", {566, 224, 66}},
        {"trousers", {458, 248, 66}},     {"braies", {638, 344, 66}},      {"braies_long", {638, 344, 66}},
        {"boots", {960, 240, 96}},        {"turnshoes", {784, 240, 48}},
    };
    // Goes through the table rather than the known names, so a garment without a row is not
    // counted here. The columns are picked by the level's index and must stay in the order of the
    // enumeration.
    for (const auto& [name, triangles] : expected) {
        for (const Level level : enum_values<Level>) {
            EXPECT_EQ(triangles_of(sewn(name, {level})), triangles[index_of(level)]) << name << ", " << name_of(level);
        }
    }
    // At the detail used by the table the woolcap has 208 = 13 * 16 triangles. Detail changes only
    // the second factor: 14 gives 182, and 24 gives 312.
    EXPECT_EQ(triangles_of(sewn("woolcap", {Level::Near, {Detail::Low}})), 13u * 14);
    EXPECT_EQ(triangles_of(sewn("woolcap", {Level::Near, {Detail::High}})), 13u * 24);
}

TEST(Wardrobe, GarmentsReachFromTheirHemsToTheirTops) {
    struct Reach {
        std::string_view name;
        float low, high;
    };
    const Reach cases[] = {
        {"woolcap", AVERAGE.neck_y + 0.226f, CROWN + 0.05f},
        {"hood", SHOULDER - 0.1f, CROWN + 0.03f},
        {"mailcoif", SHOULDER - 0.045f, CROWN + 0.012f},
        {"shirt_rolled", HIP - 0.03f, SHOULDER + 0.074f},
        {"tunic_long", KNEE + 0.05f, SHOULDER + 0.07f},
        {"robe", 0.075f, SHOULDER + 0.085f},
        {"jerkin", HIP - 0.08f, SHOULDER + 0.04f},
        {"gambeson", HIP - 0.17f, SHOULDER + 0.09f},
        {"tabard", KNEE + 0.1f, SHOULDER + 0.03f},
        {"cloak", 0.285f, SHOULDER + 0.045f},
        {"mantle", SHOULDER - 0.17f, SHOULDER + 0.045f},
        {"belt", HIP - 0.012f, HIP + 0.154f},
        {"hose", 0.059f, HIP + 0.1f},
        {"trousers", 0.073f, HIP + 0.1f},
        {"boots", -0.01f, 0.069f + 0.62f * AVERAGE.shin_len},
    };
    for (const auto& [name, low, high] : cases) {
        // Copied, because the garment is a temporary that is gone after this line, while the two
        // iterators below must still point into live positions.
        const std::vector<V3> positions = sewn(name).front().positions;
        const auto [lowest, highest] =
            std::minmax_element(positions.begin(), positions.end(), [](V3 a, V3 b) { return a.y < b.y; });
        // The tolerance is 0.3 mm, well under the centimetre steps in which most of the patterns'
        // offsets are given.
        EXPECT_NEAR(lowest->y, low, 3e-4) << name;
        EXPECT_NEAR(highest->y, high, 3e-4) << name;
    }
}

TEST(Wardrobe, GarmentsAreCutToTheirPatterns) {
    // The sums of |x|, |y| and |z| over all vertices, worked out from the patterns apart from this code and in double
    // precision, except for the garments that are widened or moved to clear what they cover, and the laced tops, whose
    // laces lie on the cloth as it is sewn: their sums are this code's own, taken once they were looked at. A ring that
    // moves by a millimetre shows.
    // clang-format off
    const std::map<std::string_view, std::array<double, 3>> expected{
        {"cap",          {7.1112, 268.8948, 7.6980}},
        {"woolcap",      {5.2821, 204.2038, 5.4965}},
        {"hat",          {24.8934, 679.6189, 26.4105}},
        {"coif",         {22.7034, 518.2876, 16.6366}},
        {"scarf",        {23.9267, 629.2370, 27.7035}},
        {"hood",         {30.5714, 746.7342, 38.0076}},
        {"mailcoif",     {33.3957, 576.4328, 22.9464}},
        {"shirt_long",   {66.2612, 590.5253, 41.9977}},
        {"shirt_rolled", {59.1224, 567.6617, 40.9890}},
        {"tunic_short",  {71.8290, 608.5533, 46.1596}},
        {"tunic_long",   {72.7915, 599.6059, 46.6620}},
        {"kirtle",       {75.9392, 650.6386, 77.8546}},
        {"gown",         {78.5614, 649.9186, 82.2723}},
        {"robe",         {77.6414, 556.0297, 54.9832}},
        {"jerkin",       {36.8730, 619.3572, 103.9336}},
        {"gambeson",     {100.4215, 883.1544, 106.9584}},
        {"mail",         {63.4204, 501.5783, 34.5051}},
        {"tabard",       {28.4861, 321.8826, 59.2569}},
        {"cloak",        {71.5022, 296.9540, 48.2101}},
        {"mantle",       {24.0055, 237.6756, 21.1707}},
        {"hood_down",    {11.6775, 287.5396, 32.8353}},
        {"belt",         {9.1538, 90.2448, 16.1140}},
        {"pouch",        {44.6565, 124.6360, 7.4780}},
        {"apron_shop",   {30.1360, 171.9049, 28.8364}},
        {"apron_over",   {30.5526, 171.9529, 29.3563}},
        {"apron_smith",  {29.0764, 165.1449, 27.4442}},
        {"hose",         {36.2250, 161.0787, 18.9490}},
        {"trousers",     {29.6203, 140.3686, 17.2153}},
        {"braies",       {41.1356, 196.5805, 23.4702}},
        {"braies_long",  {41.1114, 163.4425, 22.7190}},
        {"boots",        {65.5936, 58.8171, 40.7409}},
        {"turnshoes",    {55.3464, 16.8426, 34.9443}},
    };
    // clang-format on
    const Dims dims = dims_of({.stoutness = 0.7f, .bust = 0.4f, .height = 0.5f, .leg_length = 0.5f});
    // Goes through the known names, so that a garment without a row makes at() throw instead of
    // slipping by.
    for (const std::string_view name : garment_names()) {
        std::array<double, 3> sums{};
        for (const Piece& piece : sewn(name, {}, dims)) {
            for (const V3 at : piece.positions) {
                // Absolute values keep the left and right halves from cancelling out. Summing in
                // double matters at this tolerance: near 883, the gambeson's sum of heights,
                // neighbouring floats are already 0.00006 apart, and hundreds of roundings would
                // add up.
                sums[0] += std::abs(static_cast<double>(at.x));
                sums[1] += std::abs(static_cast<double>(at.y));
                sums[2] += std::abs(static_cast<double>(at.z));
            }
        }
        // Compares x, y and z each with its own sum. If a ring of 8 vertices rises by 1 mm, the
        // middle sum grows by 0.008, sixteen times what is allowed.
        EXPECT_THAT(sums, testing::Pointwise(testing::DoubleNear(5e-4), expected.at(name))) << name;
    }
}

// Matches the fields by position, as part, low and high, so adding or reordering a field of the
// hidden range breaks this matcher.
auto hides(const char* part, float low, float high) {
    return testing::FieldsAre(part, testing::FloatNear(low, 1e-5f), testing::FloatNear(high, 1e-5f));
}

TEST(Wardrobe, GarmentsHideTheBodyThatTheyCover) {
    const auto torso = [](float high) { return hides("torso", HIP - 0.12f, high); };
    // The arms are hidden from 3 mm below the given end of the sleeve. For the rolled shirt that
    // is ELBOW - 0.023, or SHOULDER - 0.343.
    const auto sleeved = [&](float torso_top, float sleeve_end) {
        return ElementsAre(torso(torso_top), hides("arm_l", sleeve_end - 0.003f, SHOULDER + 0.06f),
                           hides("arm_r", sleeve_end - 0.003f, SHOULDER + 0.06f));
    };
    EXPECT_THAT(sewn("shirt_rolled").front().hide, sleeved(SHOULDER + 0.015f, ELBOW - 0.02f));
    // Far off, a top closed round the neck keeps too few rings to follow the shoulders, and covers them instead.
    EXPECT_THAT(sewn("shirt_rolled", {Level::Mid}).front().hide, sleeved(SHOULDER + 0.015f, ELBOW - 0.02f));
    // Here the torso is hidden 3 cm higher than at the nearer levels, while the arms keep the same
    // range.
    EXPECT_THAT(sewn("shirt_rolled", {Level::Far}).front().hide, sleeved(SHOULDER + 0.045f, ELBOW - 0.02f));
    EXPECT_THAT(sewn("tunic_short", {Level::Far}).front().hide, sleeved(SHOULDER + 0.045f, ELBOW - 0.243f));
    EXPECT_THAT(sewn("mail").front().hide, sleeved(SHOULDER + 0.045f, ELBOW - 0.01f));
    EXPECT_THAT(sewn("gown").front().hide, sleeved(SHOULDER - 0.05f, ELBOW - 0.243f));
    EXPECT_THAT(sewn("jerkin").front().hide, ElementsAre(torso(SHOULDER - 0.04f)));
    EXPECT_THAT(sewn("tabard").back().hide, ElementsAre(torso(SHOULDER + 0.04f)));
    // ElementsAre heeds the order: legs come before the torso here, whereas the tops list the
    // torso first. A lower bound of -1 lies far below height zero and so leaves the range open
    // downwards.
    EXPECT_THAT(sewn("braies").front().hide,
                ElementsAre(hides("leg_l", -1, HIP + 0.2f), hides("leg_r", -1, HIP + 0.2f), torso(HIP + 0.1f)));
    EXPECT_THAT(sewn("turnshoes", {Level::Far}).front().hide,
                ElementsAre(hides("foot_l", -1, 1), hides("foot_r", -1, 1)));
    for (const std::string_view name : {"hood", "cloak", "apron_smith"})
        EXPECT_THAT(sewn(name).front().hide, IsEmpty());
}

// Adds up every slot that names the bone, as one bone may fill several. A bone that does not hold
// the vertex gives 0.
float weight_on(const Piece& piece, std::size_t vertex, Bone bone) {
    float weight = 0;
    for (std::size_t slot = 0; slot < piece.joints[vertex].size(); ++slot) {
        if (piece.joints[vertex][slot] == bone) weight += piece.weights[vertex][slot];
    }
    return weight;
}

TEST(Wardrobe, ClothMovesWithThePartOfTheBodyThatItLiesOn) {
    struct Region {
        std::string_view name;
        std::function<bool(V3)> contains;
        Bone bone;
        float sway = 0;
    };
    // Each region takes in only cloth that hangs wholly on one bone, with no blend into a
    // neighbour. Left is negative x and the front is negative z. A case without a fourth value
    // expects cloth that does not sway.
    const Region regions[] = {
        {"hat", [](V3) { return true; }, Bone::Head},
        {"woolcap", [](V3 at) { return at.y > CROWN + 0.04f; }, Bone::Head, 0.5f},
        {"hood", [](V3 at) { return at.y < SHOULDER - 0.09f; }, Bone::Body, 0.5f},
        {"mailcoif", [](V3 at) { return at.y > AVERAGE.neck_y + 0.04f; }, Bone::Head},
        {"gown", [](V3 at) { return at.y < 0.08f && at.z < -0.2f; }, Bone::FlapFront, 1},
        {"gown", [](V3 at) { return at.y < 0.08f && at.z > 0.2f; }, Bone::FlapBack, 1},
        {"gown", [](V3 at) { return at.y > HIP - 0.1f && at.y < HIP && at.x < 0; }, Bone::ElbowL, 0.5f},
        {"mail", [](V3 at) { return at.y > SHOULDER - 0.03f && at.x > AVERAGE.shoulder_x + 0.04f; }, Bone::ArmR},
        // Down to the shoulder blades, which it swings back from.
        {"cloak", [](V3 at) { return at.y > SHOULDER - 0.115f; }, Bone::Body},
        {"cloak", [](V3 at) { return at.y < 0.3f; }, Bone::Cloak, 1},
        {"mantle",
         [](V3 at) {
             // Only cloth right beside the arm, within its radius to the front and back. The case
             // after this one begins at twice that radius behind, and neither looks at the strip
             // between them.
             return at.y < SHOULDER - 0.1f && at.x < -1.2f * AVERAGE.shoulder_x && std::abs(at.z) < AVERAGE.upper_arm_r;
         },
         Bone::ArmL, 0.5376f},
        // Behind the arm it lies on the back.
        {"mantle",
         [](V3 at) { return at.y < SHOULDER - 0.1f && at.x < -AVERAGE.shoulder_x && at.z > 2 * AVERAGE.upper_arm_r; },
         Bone::Body, 0.5376f},
        {"hood_down", [](V3 at) { return at.z > 0.05f; }, Bone::Body, 0.5f},
        {"pouch", [](V3 at) { return at.y > HIP + 0.04f; }, Bone::Body},
        {"apron_smith", [](V3 at) { return at.y < KNEE - 0.07f && std::abs(at.x) < 0.1f; }, Bone::FlapFront, 0.6f},
        {"hose", [](V3 at) { return at.y > KNEE + 0.05f && at.y < HIP - 0.12f && at.x < 0; }, Bone::LegL},
        {"hose", [](V3 at) { return at.y < KNEE - 0.05f && at.x > 0; }, Bone::KneeR},
        {"boots", [](V3 at) { return at.y < 0.07f && at.x < 0; }, Bone::FootL},
        {"boots", [](V3 at) { return at.y > 0.14f && at.x > 0; }, Bone::KneeR},
    };
    for (const auto& [name, contains, bone, sway] : regions) {
        SCOPED_TRACE(testing::Message() << name << " on " << name_of(bone));
        const Piece piece = sewn(name).front();
        // Without this, a region that holds no vertex, say after a hem has moved, would pass with
        // nothing checked.
        EXPECT_TRUE(std::any_of(piece.positions.begin(), piece.positions.end(), contains));
        for (std::size_t vertex = 0; vertex < piece.positions.size(); ++vertex) {
            if (!contains(piece.positions[vertex])) continue;
            // Exact on purpose: even a slight share for a second bone fails. The sway gets a
            // tolerance, as it may come out of a blend.
            EXPECT_EQ(weight_on(piece, vertex, bone), 1);
            EXPECT_NEAR(piece.sway[vertex], sway, 1e-4);
        }
    }
}

/// Whether a point lies inside the level cut through a head at its height, found by walking round the cut's outline
/// in small steps. The point is relative to the head joint.
bool inside_head(const Egg& egg, V3 at) {
    constexpr int STEPS = 720;
    // The outline is taken at the point's own height, which leaves a flat question in x and z.
    const float polar = egg.polar_at(at.y);
    bool inside = false;
    // Starts at -PI, and the last step ends at -PI + TAU = PI, the same direction, so the outline
    // closes. Each of the 720 steps covers half a degree.
    V3 previous = egg.point(polar, -PI, 0);
    for (int step = 1; step <= STEPS; ++step) {
        const V3 next = egg.point(polar, -PI + TAU * static_cast<float>(step) / STEPS, 0);
        // A ray runs from the point towards greater x, and an edge counts if its ends lie on
        // different sides of the ray. An end exactly on the ray belongs to one side only, so a
        // corner is not counted twice. It also means that the two z differ, which keeps the
        // division below from being by zero.
        const bool crosses = (previous.z > at.z) != (next.z > at.z);
        // Finds where the edge meets the ray. From x 2, z -1 to x 4, z 1 it meets z = 0 at 2 + 1/2
        // * 2 = 3, so a point at x 1 is crossed and one at x 5 is not. An odd number of crossings
        // means inside.
        if (crosses && at.x < previous.x + (at.z - previous.z) / (next.z - previous.z) * (next.x - previous.x)) {
            inside = !inside;
        }
        previous = next;
    }
    return inside;
}

TEST(Wardrobe, NothingWornOnTheHeadLiesInsideIt) {
    // Ties, knots and beads as well as the cloth, on heads as narrow and as broad in the jaw as sliders make them.
    // Cloth round the neck passes under the chin, so only what lies above the neck is looked at.
    constexpr float ABOVE_NECK = 0.03f;
    const Sliders bodies[] = {{0, 0, 0, 0}, {1, 1, 1, 1}, {1, 0, 0, 1}, {0.5f, 0.5f, 0.5f, 0.5f}};
    for (const Sliders& sliders : bodies) {
        const Dims dims = dims_of(sliders);
        // Listed by hand, so new headgear has to be added here to be looked at. The lowered hood
        // is left out, as it hangs on the body.
        for (const std::string_view name : {"cap", "woolcap", "hat", "coif", "scarf", "hood", "mailcoif"}) {
            for (const Level level : enum_values<Level>) {
                SCOPED_TRACE(testing::Message()
                             << name << ", " << name_of(level) << ", stoutness " << sliders.stoutness);
                const Piece piece = sewn(name, {level}, dims).front();
                const auto in_head = [&](V3 at) {
                    // Positions are measured from the ground, but the egg from the head joint at
                    // the height of the neck.
                    const V3 on_head = at - V3{0, dims.neck_y, 0};
                    // The height is tested first, which also spares the cloth below it the
                    // 720-step walk.
                    return on_head.y > ABOVE_NECK && inside_head(dims.egg(), on_head);
                };
                EXPECT_TRUE(std::none_of(piece.positions.begin(), piece.positions.end(), in_head));
            }
        }
    }
}

TEST(Wardrobe, WhatIsWornOverATopMakesRoomForIt) {
    // One vertex stands for the whole garment. Its distance from the origin grows when the garment
    // moves outwards, so the same vertex over a robe must lie further off than over no top.
    const auto first_vertex = [](std::string_view name, Top top) {
        return pieces(name, Ctx::of(AVERAGE, {}, {.outer_top = top})).value().front().positions.front();
    };
    for (const std::string_view name : {"belt", "pouch", "cloak", "mantle", "apron_over"}) {
        EXPECT_GT(length(first_vertex(name, Top::Robe)), length(first_vertex(name, Top::None))) << name;
    }
}

}  // namespace
}  // namespace ithmoor::toon::wardrobe
