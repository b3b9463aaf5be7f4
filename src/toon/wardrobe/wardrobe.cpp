/*
 * Makes garments by name from one constant table, whose rows pair a name with the function that
 * sews it. `pieces` runs the rows that match, giving each a fresh mesh, and `garment_names` reads
 * its list from the same rows, so a new row makes a garment known to both. The order of the rows
 * is the order of both results.
 */
#include "toon/wardrobe/wardrobe.h"

#include <array>
#include <utility>

#include "toon/wardrobe/garments.h"

namespace ithmoor::toon::wardrobe {
namespace {

/// A garment of several pieces has a row for each.
struct Entry {
    std::string_view garment;
    Pattern* sew;
    // Left out of a row, this takes the garment's name, so it must stay declared after `garment`.
    std::string_view piece = garment;
};

// Rows of one garment must stay adjacent: `garment_names` drops a repeat only right after its
// twin.
constexpr auto CATALOGUE = std::to_array<Entry>({
    {"cap", head::cap},
    {"woolcap", head::woolcap},
    {"hat", head::hat},
    {"coif", head::coif},
    {"scarf", head::scarf},
    {"hood", head::hood},
    {"mailcoif", head::mailcoif},
    {"shirt_long", tops::shirt_long},
    {"shirt_rolled", tops::shirt_rolled},
    {"tunic_short", tops::tunic_short},
    {"tunic_long", tops::tunic_long},
    {"kirtle", tops::kirtle},
    {"gown", tops::gown},
    {"robe", tops::robe},
    {"jerkin", tops::jerkin},
    {"gambeson", tops::gambeson},
    {"mail", tops::mail},
    {"tabard", tops::tabard_front, "tabard_front"},
    {"tabard", tops::tabard_back, "tabard_back"},
    {"cloak", extras::cloak},
    {"mantle", extras::mantle},
    {"hood_down", extras::hood_down},
    {"belt", extras::belt},
    {"pouch", extras::pouch},
    {"apron_shop", extras::apron_shop},
    {"apron_over", extras::apron_over},
    {"apron_smith", extras::apron_smith},
    {"hose", legs::hose},
    {"trousers", legs::trousers},
    {"braies", legs::braies},
    {"braies_long", legs::braies_long},
    {"boots", feet::boots},
    {"turnshoes", feet::turnshoes},
});

}  // namespace

std::optional<std::vector<Piece>> pieces(std::string_view name, const Ctx& ctx) {
    std::vector<Piece> sewn;
    for (const Entry& entry : CATALOGUE) {
        // The search goes on after a match: "tabard" yields its front, then its back.
        if (entry.garment != name) continue;
        Mesh mesh(entry.piece);
        entry.sew(ctx, mesh);
        sewn.push_back(std::move(mesh).finish());
    }
    // A match adds a piece even if its mesh is empty, so an empty list means an unknown name.
    if (sewn.empty()) return std::nullopt;
    return sewn;
}

std::vector<std::string_view> garment_names() {
    std::vector<std::string_view> names;
    for (const Entry& entry : CATALOGUE) {
        if (names.empty() || names.back() != entry.garment) names.push_back(entry.garment);
    }
    return names;
}

}  // namespace ithmoor::toon::wardrobe
