/*
 * Looks up the text that players read for a map key, in English or Portuguese. A key is first cut
 * down to its shared form, so that numbered or otherwise suffixed homes, towers, gates, farms and
 * barns meet in one row, and the table is then searched for an exact match. The table is constant
 * and the search keeps no state, so calls can come in any order.
 */
#include "world/map/brindlecross/place_names.h"

#include <algorithm>

namespace ithmoor::world::map::brindlecross {
namespace {

// One row of the table. The views refer to string literals, so they stay valid for the whole run
// of the program.
struct PlaceName {
    std::string_view key;
    std::string_view english;
    std::string_view portuguese;
};

// clang-format off
constexpr PlaceName PLACE_NAMES[] = {
    // key               English               Portuguese
    {"brindlecross",     "Brindlecross",       "Brindlecross"},
    {"bank",             "Bank",               "Banco"},
    {"shrine",           "Healer's Shrine",    "Santuário da Curandeira"},
    {"tavern",           "The Salted Heron",   "A Garça Salgada"},
    {"provisioner",      "Provisioner",        "Mercearia"},
    {"tailor",           "Tailor",             "Alfaiataria"},
    {"watch_house",      "Watch House",        "Posto da Guarda"},
    {"mage_shop",        "Mage's Shop",        "Loja do Mago"},
    {"architect",        "Architect",          "Arquiteto"},
    {"smithy",           "Smithy",             "Ferraria"},
    {"carpenter",        "Carpenter",          "Carpintaria"},
    {"stable",           "Stable",             "Estábulo"},
    {"granary",          "Granary",            "Celeiro"},
    {"farm",             "Farmhouse",          "Casa de Fazenda"},
    {"barn",             "Barn",               "Barracão"},
    {"windmill",         "Windmill",           "Moinho de Vento"},
    {"watermill",        "Watermill",          "Moinho d'Água"},
    {"home",             "Home",               "Casa"},
    {"tower",            "Tower",              "Torre"},
    {"gate",             "Gatehouse",          "Guarita"},
    {"lot_alchemist",    "Alchemist's Lot",    "Terreno do Alquimista"},
    {"lot_bowyer",       "Bowyer's Lot",       "Terreno do Arqueiro"},
    {"lot_tinker",       "Tinker's Lot",       "Terreno do Funileiro"},
    {"lot_cartographer", "Cartographer's Lot", "Terreno do Cartógrafo"},
    {"market_square",    "Market Square",      "Praça do Mercado"},
    {"forge_court",      "Forge Court",        "Pátio da Forja"},
    {"sawyard",          "Sawyard",            "Serraria"},
    {"bridge_east",      "East Bridge",        "Ponte Leste"},
    {"hillfoot_quarry",  "Hillfoot Quarry",    "Pedreira de Hillfoot"},
    {"coldspar_adit",    "Coldspar Mine",      "Mina de Coldspar"},
    {"greywell",         "Greywell",           "Greywell"},
    {"orrens_ring",      "Orren's Ring",       "Círculo de Orren"},
    {"wardens_hut",      "Ring-warden's Hut",  "Cabana do Guardião do Círculo"},
    {"lumber_camp",      "Lumber Camp",        "Acampamento dos Lenhadores"},
    {"sawyers_shed",     "Sawyer's Shed",      "Galpão do Serrador"},
    {"larkfield",        "Larkfield",          "Larkfield"},
    {"area_wilds",       "The Wilds",          "Os Ermos"},
    {"area_commons",     "The Commons",        "Os Comuns"},
    {"area_watch",       "Town Watch",         "Ronda da Cidade"},
    {"area_margin",      "Thornholt Margin",   "Orla de Thornholt"},
    {"area_larkfield",   "Larkfield",          "Larkfield"},
    {"area_shrine",      "Shrine Grounds",     "Arredores do Santuário"},
    {"area_ring",        "Orren's Ring",       "Círculo de Orren"},
    {"river_wend",       "River Wend",         "Rio Wend"},
    {"alder_mere",       "Alder Mere",         "Lago Alder"},
    {"town_wall",        "Town Wall",          "Muralha da Cidade"},
};
// clang-format on

/// "gate_north_west" goes by "gate".
std::string_view shared_key(std::string_view key) {
    // The prefixes include the underscore, so a key that merely begins with the same letters, such
    // as "farmhouse", is not cut. A table row whose own key began with one of these prefixes could
    // not be found, because the cut comes before the search.
    for (const std::string_view prefix : {"home_", "tower_", "gate_", "farm_", "barn_"}) {
        // Dropping one character less than the prefix leaves the underscore out: for "tower_3" the
        // prefix has 6 characters, so the first 5 remain, "tower". The result is a view into the
        // caller's key and lives no longer than that text.
        if (key.starts_with(prefix)) return key.substr(0, prefix.size() - 1);
    }
    // Other keys pass unchanged, which is why the four lots need a row apiece.
    return key;
}

}  // namespace

// The returned view points into the table, not into key, so it may outlive the key it was asked
// with.
std::optional<std::string_view> name(std::string_view key, Language language) {
    // A linear search that compares the key column and stops at the first match, so a second row
    // with the same key would have no effect.
    const auto* row = std::ranges::find(PLACE_NAMES, shared_key(key), &PlaceName::key);
    // An unknown key is an ordinary result, and the caller must decide what to show instead.
    if (row == std::end(PLACE_NAMES)) return std::nullopt;
    // Any language other than Portuguese gets the English text.
    return language == Language::Portuguese ? row->portuguese : row->english;
}

}  // namespace ithmoor::world::map::brindlecross
