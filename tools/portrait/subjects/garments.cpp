/*
 * Shows garments on a dummy of a thin and a stout build, with zones in distinct colours and
 * whatever lies beneath in darker shades. racks lists what to draw; for each fitting, dummy_in
 * puts the clothes into a sink, gathers the hides that their pieces carry, and then builds the
 * body into the same sink with those hides. Sheets come out one for each rack and level.
 */
#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "base/text.h"
#include "portrait/subjects/subjects.h"
#include "toon/anatomy/anatomy.h"
#include "toon/body/skeleton.h"
#include "toon/wardrobe/wardrobe.h"

namespace ithmoor::portrait {
namespace {

using namespace toon;

/// A garment as it is worn: over what it needs under it, and on a head whose hair makes room for it.
struct Fitting {
    // A view, not a copy: the name must outlive the fitting, as a string literal does.
    std::string_view garment;
    std::vector<std::string_view> under;
    Top outer_top = Top::None;
    Headwear headwear = Headwear::None;
};

/// Garments that are seen from the same distance.
struct Rack {
    std::string_view name;
    std::vector<Fitting> fittings;
    View view;
    Size size;
};

struct Build {
    std::string_view name;
    Sliders sliders;
};

/// The two ends of what players can choose. Only pinned sliders go further.
constexpr Build BUILDS[] = {
    {"thin", {.stoutness = 0.18f, .bust = 0.12f, .height = 0.5f, .leg_length = 0.5f}},
    {"stout", {.stoutness = 0.78f, .bust = 0.62f, .height = 0.5f, .leg_length = 0.5f}},
};

/// Colours that tell the zones apart, whatever the garment.
Colour telltale(Zone zone) {
    switch (zone) {
        case Zone::Main: return Srgb{0x4A78B0};
        case Zone::Trim: return Srgb{0xD05040};
        case Zone::Lining: return Srgb{0xF0F0E0};
        case Zone::Leather: return Srgb{0x8A5A30};
        case Zone::Sole: return Srgb{0x383030};
        case Zone::Accent: return Srgb{0x60C040};
        // Any other zone is multiplied by WHITE in put_on.
        default: return WHITE;
    }
}

void put_on(Sink& sink, const Piece& piece, bool underneath) {
    Geo geo{.positions = piece.positions, .indices = piece.indices};
    // The piece needs a colour and a zone for each position.
    for (std::size_t vertex = 0; vertex < piece.positions.size(); ++vertex) {
        // Tints are multiplied into the piece's own vertex colours, so differences between its
        // vertices carry over. Garments underneath get a flat 0.5 instead of zone colours, which
        // sets them back from the one on show.
        geo.colours.push_back(piece.colours[vertex] * (underneath ? V3::all(0.5f) : telltale(piece.zones[vertex])));
    }
    sink.add_skinned(geo, Ink::On, piece.joints, piece.weights);
}

Surfaces dummy_in(const Fitting& fitting, const Sliders& sliders, Level level) {
    const Look look{.hair_color = 1, .brows = 2, .nose = 1, .mouth = 2, .hair_force = Hair::Buzz};
    // The measures come from the sliders passed in, while the frame comes from the look, so every
    // build is drawn on the same frame.
    const Fit fit(look.frame(), dims_of(sliders));
    const FaceLayout face = face_layout(look.face().eye, fit.dims);
    // The wardrobe is told of mail only when it is worn beneath. For the fitting that shows mail
    // itself the flag stays false, because only the garments under it are searched.
    const bool mail = std::ranges::find(fitting.under, "mail") != fitting.under.end();
    const auto ctx = wardrobe::Ctx::of(fit.dims, {level}, {.mail = mail, .outer_top = fitting.outer_top});
    Sink sink(rig::skel(fit.dims, face).joints(), level);

    std::vector<Hide> hides;
    const auto wear = [&](std::string_view garment, bool underneath) {
        // A garment for which the wardrobe returns no value adds nothing and is passed over
        // without an error.
        for (const Piece& piece : wardrobe::pieces(garment, ctx).value_or(std::vector<Piece>{})) {
            put_on(sink, piece, underneath);
            hides.insert(hides.end(), piece.hide.begin(), piece.hide.end());
        }
    };
    // Clothes go first, since the body needs the complete list of hides before it is built.
    for (const std::string_view garment : fitting.under) wear(garment, true);
    wear(fitting.garment, false);

    const Anatomy anatomy{.sink = sink,
                          .look = look,
                          .fit = fit,
                          .face = face,
                          .quality = ctx.quality,
                          .headwear = fitting.headwear,
                          .worn_hides = hides};
    // Adds the body to the sink that already holds the clothes. finish() then takes the sink over,
    // so it has to come last.
    anatomy.build();
    return std::move(sink).finish();
}

std::vector<Rack> racks() {
    const auto on_head = [](std::string_view garment, Headwear kind) {
        return Fitting{.garment = garment, .under = {"shirt_long"}, .headwear = kind};
    };
    // The garment is the outer top itself here, whereas the next helper puts the top beneath
    // another garment. Both name it as outer_top.
    const auto top = [](Top kind, std::vector<std::string_view> under = {"hose"}) {
        return Fitting{.garment = garment_name(kind), .under = std::move(under), .outer_top = kind};
    };
    const auto over = [](Top kind, std::string_view garment) {
        return Fitting{.garment = garment, .under = {"hose", garment_name(kind)}, .outer_top = kind};
    };
    const auto over_shirt = [](std::string_view garment) { return Fitting{garment, {"hose", "shirt_rolled"}}; };

    // Each view spans its centre plus and minus half its height: HEAD runs from 1.29 to 1.99
    // metres, FEET from -0.075 to 0.475.
    constexpr View HEAD{.centre = {0, 1.64f, 0}, .height = 0.7f};
    constexpr View TRUNK{.centre = {0, 1.15f, 0}, .height = 1.3f};
    constexpr View WHOLE{.centre = {0, 0.85f, 0}, .height = 1.8f};
    constexpr View LEGS{.centre = {0, 0.56f, 0}, .height = 1.2f};
    constexpr View FEET{.centre = {0, 0.2f, 0}, .height = 0.55f};
    using enum Top;
    return {
        {"hats",
         {on_head("cap", Headwear::Cap), on_head("woolcap", Headwear::WoolCap), on_head("hat", Headwear::Hat)},
         HEAD,
         {260, 300}},
        {"hoods",
         {on_head("coif", Headwear::Coif), on_head("scarf", Headwear::Scarf), on_head("hood", Headwear::Hood),
          on_head("mailcoif", Headwear::MailCoif)},
         HEAD,
         {260, 300}},
        {"shirts",
         {{"shirt_long", {"hose"}}, {"shirt_rolled", {"hose"}}, {"mail", {"hose"}}, top(TunicShort)},
         TRUNK,
         {260, 340}},
        {"coats",
         {top(Jerkin, {"hose", "shirt_long"}), top(Gambeson), top(Tabard, {"hose", "mail"}), top(TunicLong)},
         TRUNK,
         {260, 340}},
        {"dresses", {top(Kirtle), top(Gown), top(Robe)}, WHOLE, {260, 400}},
        {"capes", {over(TunicLong, "cloak"), over(Gown, "mantle"), over(TunicShort, "hood_down")}, WHOLE, {260, 400}},
        {"belts", {over_shirt("belt"), over(TunicShort, "pouch")}, TRUNK, {260, 340}},
        {"aprons",
         {over_shirt("apron_shop"), over(Kirtle, "apron_over"), over_shirt("apron_smith")},
         WHOLE,
         {260, 400}},
        {"legwear", {{"hose"}, {"trousers"}, {"braies"}, {"braies_long"}}, LEGS, {260, 320}},
        {"footwear", {{"boots", {"trousers"}}, {"turnshoes", {"hose"}}}, FEET, {280, 280}},
    };
}

/// A row for each garment: every build from the front, the side and the back.
Sheet sheet_of(const Rack& rack, Level level) {
    // Each build takes three pictures, so two builds make six columns and a garment fills exactly
    // one row. Another build would widen the sheet by three.
    Sheet sheet(fmt::format("{}, {}", rack.name, ascii_lower(name_of(level))), 3 * std::size(BUILDS), rack.size);
    for (const Fitting& fitting : rack.fittings) {
        for (const auto& [name, sliders] : BUILDS) {
            sheet.add_turnaround(fmt::format("{}, {}", fitting.garment, name), dummy_in(fitting, sliders, level),
                                 rack.view);
        }
    }
    return sheet;
}

}  // namespace

void draw_garments(const Publish& publish) {
    for (const Rack& rack : racks()) {
        for (const Level level : enum_values<Level>) {
            publish(fmt::format("{}_{}", rack.name, ascii_lower(name_of(level))), sheet_of(rack, level));
        }
    }
}

}  // namespace ithmoor::portrait
