/*
 * Builds simple shapes for heads, hair, hats and garments, and sorts them into named items. Shapes
 * turns body measurements into unnamed pieces: domes and lumps on the head, rings round the trunk,
 * tubes on the limbs. head_rows and garment_rows list those pieces beside the names they go by,
 * and add_row copies each piece once per variant into the item with the matching name. Rows that
 * name the same item add to it, so one item can gather pieces from several rows.
 */
#include <algorithm>
#include <functional>
#include <sstream>
#include <string_view>

#include <fmt/format.h>

#include "kit_generator/bare_body.h"
#include "kit_generator/items.h"
#include "kit_generator/solids.h"
#include "toon/math/scalar.h"

namespace ithmoor::toon::kit_generator {
namespace {

constexpr int SEGMENTS = 4;
// Clearance from the body. Hair is lifted by 0.01, hair under a hat by 0.005 and the hat itself by
// 0.02, so that hats sit outside hair.
constexpr float EASE = 0.01f;

/// Makes the few shapes that all stand-ins are, as pieces without a name.
class Shapes {
public:
    explicit Shapes(const Mannequin& mannequin) : mannequin_(mannequin), dims_(mannequin.dims) {}

    /// Round the head from the crown down to a polar angle.
    [[nodiscard]] Piece dome(Zone zone, float polar, float lift) const {
        constexpr int RINGS = 2;
        // Starts from a single point at the crown. For a polar angle of 1.2 the rings then lie at
        // 0.6 and 1.2, and loft caps the last one, which keeps the solid closed.
        std::vector<Loop> loops{{{head_point(0, 0, lift)}, {zone}}};
        for (int ring = 1; ring <= RINGS; ++ring) {
            const auto point = [&](float azimuth) { return head_point(polar * fraction(ring, RINGS), azimuth, lift); };
            loops.push_back(loop_round(point, zone));
        }
        return head_piece(loft(loops));
    }

    /// A lump on the head; one that is off its middle line has a twin on the other side.
    [[nodiscard]] Piece lump(Zone zone, float polar, float azimuth, V3 half_size) const {
        const Material material{zone, zone == Zone::Fixed ? Colour(Srgb{0x3A1A14}) : WHITE};
        const Model one = ellipsoid(material, head_point(polar, azimuth, 0), half_size, 4, 2);
        // An azimuth of exactly 0 means the middle line, where a twin would lie on top of the lump
        // itself.
        return head_piece(azimuth == 0 ? one : one + on_side(one, LEFT));
    }

    /// Round the trunk between two heights. Below the hips it hangs straight.
    [[nodiscard]] Piece trunk(float low, float high) const {
        std::vector<Loop> loops;
        for (const float y : {low, lerp(low, high, 0.5f), high}) {
            const auto point = [&](float azimuth) {
                // Below the hips the outline is taken at hip height and then set at y. A seat from
                // hip - 0.12 to hip + 0.1 has its middle ring at hip - 0.01, so its two lower
                // rings share the hip's outline.
                const V3 above = trunk_point(dims_, std::max(y, dims_.hip_y), azimuth, EASE);
                return V3{above.x, y, above.z};
            };
            loops.push_back(loop_round(point, Zone::Main));
        }
        return skinned_piece("", loft(loops), Bone::Body);
    }

    /// From the shoulder down to a height.
    [[nodiscard]] Piece sleeve(const Side& side, float end) const {
        const auto place = [&](const Model& tube, Bone bone) { return on_arm(mannequin_, tube, side, bone); };
        return limb({side.arm, side.elbow, side.hand}, dims_.upper_arm_r, end, dims_.shoulder_y, place);
    }

    [[nodiscard]] Piece leg(const Side& side, float low, float high) const {
        const auto place = [&](const Model& tube, Bone bone) {
            return placed(tube, {.origin = mannequin_.joints[bone]});
        };
        // One radius serves both links: the calf's for something that ends below the knee, or else
        // the thigh's, so trousers don't narrow at the knee.
        return limb({side.leg, side.knee, side.foot}, high < knee_y() ? dims_.calf_r : dims_.thigh_r, low, high, place);
    }

    [[nodiscard]] Piece shoe(const Side& side) const {
        return skinned_piece("", foot(mannequin_, side, MAIN, EASE), side.foot);
    }

    [[nodiscard]] float knee_y() const { return mannequin_.joints[Bone::KneeL].y; }

private:
    static Loop loop_round(const std::function<V3(float azimuth)>& point, Zone zone) {
        Loop loop{.material = {zone}};
        // Azimuths run 0, a quarter, a half and three quarters of a turn. The first corner isn't
        // repeated at the end, since loft closes the ring itself.
        for (int step = 0; step < SEGMENTS; ++step) loop.points.push_back(point(TAU * fraction(step, SEGMENTS)));
        return loop;
    }

    static Piece head_piece(const Model& model) {
        Piece piece = skinned_piece("", model, Bone::Head);
        piece.head = true;
        return piece;
    }

    [[nodiscard]] V3 head_point(float polar, float azimuth, float lift) const {
        return mannequin_.joints[Bone::Head] + dims_.egg().point(polar, azimuth, lift);
    }

    /// A tube on each of a limb's two bones, as far as it lies between the heights.
    [[nodiscard]] Piece limb(const std::array<Bone, 3>& chain, float radius, float low, float high,
                             const std::function<Model(const Model&, Bone)>& place) const {
        Piece piece;
        for (std::size_t link = 0; link + 1 < chain.size(); ++link) {
            const float joint_y = mannequin_.joints[chain[link]].y;
            // Clips the wanted range to this bone, which reaches from its own joint down to the
            // next one in the chain. This relies on the joints of a hanging limb, where each lies
            // below the last.
            const float top = std::min(high, joint_y);
            const float bottom = std::max(low, mannequin_.joints[chain[link + 1]].y);
            // Skips a bone that the range doesn't reach. Shorts end 0.05 above the knee, so for
            // the calf `bottom` is knee + 0.05 and `top` is the knee, and no tube is made.
            if (bottom >= top) continue;
            // Heights are relative to the joint, because `place` moves the tube there from the
            // origin.
            const Model tube =
                lathe(polygon(SEGMENTS), MAIN, {{bottom - joint_y, radius + EASE}, {top - joint_y, radius + EASE}});
            append(piece, place(tube, chain[link]), chain[link]);
        }
        return piece;
    }

    // Held by reference, as are the dims inside it, so the mannequin must outlive this object.
    const Mannequin& mannequin_;
    const Dims& dims_;
};

Piece without_ink(Piece piece) {
    piece.ink = false;
    return piece;
}

/// Makes the piece hide a part of the body on both sides.
Piece hiding_both(const std::string& part, float low, float high, Piece piece) {
    // Adds to what the piece already hides, so calls can be nested, as the boots do for leg and
    // foot.
    for (const Side& side : SIDES) piece.hide.push_back({side.named(part), low, high});
    return piece;
}

/// One piece of several items that look alike. In both names, "{}" stands for the variant.
struct Row {
    std::string_view variants;  ///< Separated by spaces.
    std::string_view item;
    std::string_view name;
    Piece piece;
};

std::vector<Row> head_rows(const Shapes& make, const Mannequin& mannequin) {
    constexpr std::string_view HAIR_STYLES = "swoop buzz curly page bob mullet long ponytail braid bun afro";
    constexpr V3 EYE{0.04f, 0.04f, 0.03f};
    constexpr V3 LINE{0.035f, 0.007f, 0.007f};
    // clang-format off
    return {
        {"skull",       "{}",      "head",         make.dome(Zone::Skin, 2.8f, 0)},
        {"skull",       "{}",      "ear",          without_ink(make.lump(Zone::Skin, 1.7f, PI / 2, {0.017f, 0.042f, 0.028f}))},
        {"0 1 2 3 4 5", "eyes{}",  "eye{}",        make.lump(Zone::Eye, 1.47f, 0.4f, EYE)},
        {mannequin.is_far() ? "" :
         "0 1 2 3 4 5", "eyes{}",  "lid{}",        without_ink(make.lump(Zone::Skin, 1.4f, 0.4f, EYE))},
        {"4 5",         "eyes{}",  "eye_detail{}", make.lump(Zone::Fixed, 1.68f, 0.4f, LINE)},
        {"0 1 2 3 4 5", "mouth{}", "mouth{}",      make.lump(Zone::Fixed, 2.1f, 0, LINE)},
        {"0 1 2 3 4",   "brow{}",  "brow{}",       make.lump(Zone::Hair, 1.15f, 0.4f, LINE)},
        {"0 1 2 3 4",   "nose{}",  "nose{}",       without_ink(make.lump(Zone::Skin, 1.8f, 0, V3::all(0.02f)))},

        {HAIR_STYLES,                                 "hair_{}",     "hair_{}",  make.dome(Zone::Hair, 1.2f, EASE)},
        {HAIR_STYLES,                                 "hair_{}_hat", "hair_{}",  make.dome(Zone::Hair, 1.2f, EASE / 2)},
        {"full stubble long goatee mustache",         "beard_{}",    "beard_{}", make.lump(Zone::Hair, 2.5f, 0, V3::all(0.05f))},
        {"beanie cap wool_cap coif scarf hat hood mailcoif", "{}",   "{}",       make.dome(Zone::Main, 1.1f, 2 * EASE)},
        {"beanie",                                    "{}",          "badge",    make.lump(Zone::Accent, 0.9f, 0, V3::all(0.03f))},
    };
    // clang-format on
}

// Socks and shoes come as a left and a right piece; the left one carries the hiding for both sides
// and the right one hides nothing. Tops and legwear put it on their trunk piece instead. A changed
// length needs its hidden range changed with it, or bare body goes missing or pokes through.
std::vector<Row> garment_rows(const Shapes& make, const Dims& dims) {
    const float hip = dims.hip_y;
    const float shoulder = dims.shoulder_y;
    // clang-format off
    std::vector<Row> rows{
        {"jerkin tabard",         "{}", "{}",           make.trunk(hip - 0.03f, shoulder)},
        {"hood_down",             "{}", "{}",           make.trunk(shoulder - 0.08f, shoulder + 0.035f)},
        {"belt",                  "{}", "{}",           make.trunk(hip + 0.11f, hip + 0.15f)},
        {"pouch",                 "{}", "{}",           make.trunk(hip + 0.03f, hip + 0.11f)},
        {"cloak apron_smith",     "{}", "{}",           make.trunk(make.knee_y(), shoulder - 0.04f)},
        {"cloak",                 "{}", "cloak_clasp",  make.trunk(shoulder - 0.04f, shoulder)},
        {"apron_shop apron_over", "{}", "apron_bib",    make.trunk(hip + 0.15f, shoulder - 0.1f)},
        {"apron_shop apron_over", "{}", "apron_skirt",  make.trunk(make.knee_y(), hip + 0.15f)},
        {"apron_shop apron_over", "{}", "apron_straps", make.trunk(shoulder - 0.1f, shoulder)},
        {"socks",                 "{}", "sock_l",       hiding_both("leg", 0, 0.25f, make.leg(LEFT, 0, 0.25f))},
        {"socks",                 "{}", "sock_r",       make.leg(RIGHT, 0, 0.25f)},
        {"sneakers turnshoes",    "{}", "shoe_l",       hiding_both("foot", -1, 1, make.shoe(LEFT))},
        {"boots",                 "{}", "shoe_l",       hiding_both("leg", 0, 0.3f, hiding_both("foot", -1, 1, make.shoe(LEFT)))},
        {"sneakers turnshoes boots", "{}", "shoe_r",    make.shoe(RIGHT)},
    };
    // clang-format on

    const auto add_tops = [&](std::string_view items, std::string_view left, std::string_view right, float sleeve) {
        Piece top = make.trunk(hip - 0.03f, shoulder);
        top.hide.push_back({"torso", hip - 0.03f, shoulder});
        // The arms are hidden from where the sleeve ends up to just over the shoulder. A sleeve of
        // 0.18 hides shoulder - 0.18 to shoulder + 0.06, and the sleeve pieces below end at that
        // same lower height.
        rows.push_back({items, "{}", "{}", hiding_both("arm", shoulder - sleeve, shoulder + 0.06f, top)});
        rows.push_back({items, "{}", left, make.sleeve(LEFT, shoulder - sleeve)});
        rows.push_back({items, "{}", right, make.sleeve(RIGHT, shoulder - sleeve)});
    };
    add_tops("shirt_short", "shirt_sleeve_l", "shirt_sleeve_r", 0.18f);
    add_tops("shirt_rolled", "shirt_sleeve_l", "shirt_sleeve_r", 0.34f);
    add_tops("shirt_long", "shirt_sleeve_l", "shirt_sleeve_r", 0.57f);
    add_tops("tunic kirtle robe gambeson mail", "{}_sleeve_l", "{}_sleeve_r", 0.57f);

    // `hem` is both the height where the garment's legs end and where the hiding of the bare leg
    // starts, so skin below it stays visible.
    const auto add_legwear = [&](std::string_view items, float hem) {
        Piece seat = make.trunk(hip - 0.12f, hip + 0.1f);
        seat.hide.push_back({"torso", hip - 0.12f, hip + 0.1f});
        rows.push_back({items, "{}", "{}_seat", hiding_both("leg", hem, hip + 0.2f, seat)});
        rows.push_back({items, "{}", "{}_leg_l", make.leg(LEFT, hem, hip)});
        rows.push_back({items, "{}", "{}_leg_r", make.leg(RIGHT, hem, hip)});
    };
    add_legwear("shorts braies", make.knee_y() + 0.05f);
    add_legwear("trousers hose", 0.08f);
    return rows;
}

void add_row(std::vector<Item>& items, const Row& row) {
    // Splits at white space; a row without any words adds nothing.
    std::istringstream variants{std::string(row.variants)};
    for (std::string variant; variants >> variant;) {
        // The pattern isn't a compile-time constant, hence fmt::runtime. One without "{}" ignores
        // the variant, so "head" stays "head", while "eye{}" with 4 gives "eye4".
        const std::string name = fmt::format(fmt::runtime(row.item), variant);
        // Rows for one item share it: "skull" gets its head from one row and its ear from the
        // next.
        auto item = std::find_if(items.begin(), items.end(), [&](const Item& other) { return other.name == name; });
        // insert may move the vector's storage, so `item` is taken anew from its result. New items
        // go to the end, which keeps them in the order of their first rows.
        if (item == items.end()) item = items.insert(item, {name});
        item->pieces.emplace_back(row.piece).name = fmt::format(fmt::runtime(row.name), variant);
    }
}

}  // namespace

std::vector<Item> stand_ins(const Mannequin& mannequin) {
    const Shapes shapes(mannequin);
    std::vector<Item> items;
    for (const Row& row : head_rows(shapes, mannequin)) add_row(items, row);
    for (const Row& row : garment_rows(shapes, mannequin.dims)) add_row(items, row);
    return items;
}

}  // namespace ithmoor::toon::kit_generator
