/*
 * Draws pieces of the kit apart from a whole figure: hands, things held in a fist, and single
 * items. Wearer collects chosen pieces in a sink, coloured and sized for one look, and hands them
 * over as a mesh through finish(). That gives its sink away, so each mesh needs a new Wearer,
 * though wrist() still works afterwards.
 */
#include "toon/kit/kit.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include <fmt/format.h>

#include "base/text.h"
#include "portrait/subjects/subjects.h"
#include "toon/dress/dresser.h"
#include "toon/math/bounds.h"

namespace ithmoor::portrait {
namespace {

using namespace toon;

/// One middling character, who lends its measures and colours to whatever is drawn.
class Wearer {
public:
    // sink_ takes its joints from dresser_, and dresser_ its measures from look_. Members are
    // initialised in the order they are declared, so look_, dresser_ and sink_ must stay in that
    // order below.
    explicit Wearer(Level level) : level_(level), sink_(dresser_.fit.joints, level) {}

    [[nodiscard]] V3 wrist() const { return dresser_.fit.joints[Bone::HandR]; }

    Wearer& with(std::string_view item) {
        return with_pieces(item, [](const Piece&) { return true; });
    }

    /// The kit's own right arm, ending in that hand of the item which is bound to `shape`.
    Wearer& with_arm(std::string_view hand_item, Bone shape) {
        // The body supplies the arm; the hand may come from the body too, or from the gloves.
        with_pieces("body", [](const Piece& piece) { return piece.name == "arm_r"; });
        return with_pieces(hand_item, [shape](const Piece& piece) { return piece.bone == shape; });
    }

    [[nodiscard]] Surfaces finish() { return std::move(sink_).finish(); }

private:
    template <class Wanted>
    Wearer& with_pieces(std::string_view item, Wanted wanted) {
        for (const Piece& piece : kit::kit().item(item, look_.frame(), level_)) {
            if (wanted(piece)) dresser_.emit(sink_, piece, colours_of(item));
        }
        return *this;
    }

    static Tints colours_of(std::string_view item) {
        // An outfit laden with gear, made only to look up an item's colours by name. An item it
        // doesn't list takes those of the last entry, so the order in which the outfit lists its
        // items matters.
        const Outfit laden{.gloves = OAK,
                           .satchel = OAK,
                           .rucksack = Srgb{0x7A7048},
                           .sword = true,
                           .shield = true,
                           .tool = Tool::Spear};
        const std::vector<Worn> worn = laden.items();
        const auto found = std::find_if(worn.begin(), worn.end(), [&](const Worn& each) { return each.name == item; });
        // All tools are tinted alike.
        return (found == worn.end() ? worn.back() : *found).colours;
    }

    Look look_{.build = 90};
    Dresser dresser_{Fit(look_.frame(), dims_of(look_.sliders())), Colouring::of(look_)};
    Level level_;
    Sink sink_;
};

/// The view that just holds all of it, from any side.
View framing(const Surfaces& figure) {
    const auto [low, high] = Bounds::of(figure.body.positions);
    // A box never looks longer than its diagonal, so that length fits from every angle, with 5% to
    // spare. A box of 0.3 by 0.4 by 1.2 has a diagonal of 1.3 and gets a height of 1.365. The
    // picture must be at least as wide as it is high for the width to fit as well.
    return {.centre = lerp(low, high, 0.5f), .height = 1.05f * length(high - low)};
}

/// A row for each item: three times near, then at the other levels.
Sheet items(std::initializer_list<std::string_view> names, float best_azimuth) {
    Sheet sheet("", 5, {380, 380});
    for (const std::string_view name : names) {
        const auto add = [&](Level level, float azimuth, float elevation) {
            const Surfaces item = Wearer(level).with(name).finish();
            sheet.add(fmt::format("{}, {}, {}", name, ascii_lower(name_of(level)), triangle_count(item.body.indices)),
                      item, framing(item).from(azimuth, elevation));
        };
        add(Level::Near, THREE_QUARTER, 0.3f);
        add(Level::Near, BACK - THREE_QUARTER, 0.3f);
        // Two raised views and one for each level fill the five columns if there are three levels;
        // with more, the rows would run out of step.
        for (const Level level : enum_values<Level>) add(level, best_azimuth, 0);
    }
    return sheet;
}

Sheet hands() {
    Sheet sheet("Hands", 7, {230, 270});
    for (const std::string_view item : {"body", "gloves"}) {
        for (const Bone shape : {Bone::OpenR, Bone::GripR}) {
            const auto add = [&](Level level, float azimuth) {
                Wearer wearer(level);
                // finish() and wrist() may be evaluated in either order, which works because
                // wrist() reads the dresser and not the sink.
                sheet.add(ascii_lower(name_of(level)), wearer.with_arm(item, shape).finish(),
                          {.azimuth = azimuth, .centre = wearer.wrist() + 0.05f * DOWN, .height = 0.28f});
            };
            for (const float azimuth : {-SIDE, -THREE_QUARTER, THREE_QUARTER, SIDE, BACK}) add(Level::Near, azimuth);
            add(Level::Mid, THREE_QUARTER);
            add(Level::Far, THREE_QUARTER);
        }
    }
    return sheet;
}

Sheet held() {
    // Two pictures for each item, so a row of four holds two items.
    Sheet sheet("In the fist", 4, {420, 420});
    for (const std::string_view item : {"sword_hand", "spear", "pickaxe", "hatchet"}) {
        Wearer wearer(Level::Near);
        const V3 wrist = wearer.wrist();
        const Surfaces figure = wearer.with_arm("body", Bone::GripR).with(item).finish();
        for (const float azimuth : {-SIDE, THREE_QUARTER}) {
            sheet.add(item, figure, {.azimuth = azimuth, .centre = wrist + V3{0, -0.12f, -0.12f}, .height = 0.6f});
        }
    }
    return sheet;
}

}  // namespace

void draw_kit(const Publish& publish) {
    publish("kit_hands", hands());
    publish("kit_held", held());
    publish("kit_swords", items({"sword_hand", "sword_hip"}, SIDE));
    publish("kit_tools", items({"spear", "pickaxe", "hatchet"}, SIDE));
    publish("kit_bags", items({"satchel", "rucksack"}, SIDE + THREE_QUARTER));
    publish("kit_shields", items({"shield_back", "shield_arm"}, BACK));
}

}  // namespace ithmoor::portrait
