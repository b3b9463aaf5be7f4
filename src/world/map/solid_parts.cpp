/*
 * Keeps the collision shapes of props and decorative pieces as constant tables and finds the right
 * one for a kind or a name. Each table is built at compile time from boxes and discs in the
 * object's own frame, in centimetres. A prop goes through the switch in `prop_parts`, a piece
 * through the name table in `piece_parts`, and in a few cases the variant picks between tables.
 * Both lookups return views, not copies, and these stay valid because the tables live as long as
 * the program.
 */
#include <algorithm>

#include "world/map/solid.h"

namespace ithmoor::world::map::solid {
namespace {

// Separate types for size and centre let the tables write `box({w, d}, {dx, dz})` with the two
// pairs told apart by their place.
struct Size {
    Cm w;
    Cm d;
};

// Left out of a `box` call, it puts the part on the object's origin.
struct Centre {
    Cm dx = 0;
    Cm dz = 0;
};

/// A part that a body cannot get on top of, unless it is given a top.
struct Block : Part {
    // Copies the shape and changes only the height, so `box({190, 60}, {0, 5}).top(50)` becomes
    // the part {0, 5, 190, 60, 50, Box}. A block without this call is cut down to its `Part` base
    // when it is stored in a table, and keeps height 0.
    [[nodiscard]] constexpr Part top(std::uint16_t cm) const { return {dx, dz, w, d, cm, shape}; }
};

// The 0 after the size is the height, which blocks at every height until `top` replaces it.
constexpr Block box(Size size, Centre at = {}) { return {{at.dx, at.dz, size.w, size.d, 0, Shape::Box}}; }

// Takes no centre, so a disc always sits on the object's origin. The diameter fills both sizes, as
// `Part` requires of a disc.
constexpr Block disc(Cm diameter) { return {{0, 0, diameter, diameter, 0, Shape::Disc}}; }

// The props.
constexpr Part THIN_TREE[] = {disc(40)};
// Must have as many parts as `THIN_TREE`, because `prop_parts` picks between the two in one
// conditional expression, and arrays of different lengths would not convert to `Parts` there.
constexpr Part THICK_TREE[] = {disc(100)};
constexpr Part BENCH[] = {box({190, 60}, {0, 5}).top(50)};
constexpr Part CRATE[] = {box({120, 120}).top(95)};
constexpr Part BARREL[] = {disc(70).top(93)};
constexpr Part SHELF[] = {box({200, 50})};
constexpr Part COUNTER[] = {box({210, 80}).top(100)};
// The top reaches from -70 to 70 along x, and the two squares carry on from there to -110 and 110.
// Only the middle part has a top; the squares block at every height.
constexpr Part TABLE[] = {box({140, 80}).top(76), box({40, 40}, {-90, 0}), box({40, 40}, {90, 0})};
constexpr Part BED[] = {box({100, 210}).top(54)};
// The parts overlap along x: the first ends at 107.5 and the second starts at 85.5, so no gap
// opens between them.
constexpr Part FORGE[] = {box({205, 115}, {5, 18}), box({55, 85}, {113, -8})};
constexpr Part ANVIL[] = {box({85, 30}, {8, 0})};
constexpr Part LOOM[] = {box({90, 120}, {0, -15})};
constexpr Part SAW_BENCH[] = {box({190, 40})};
constexpr Part WELL[] = {disc(170)};
constexpr Part MARKET_CROSS[] = {disc(280)};
constexpr Part CRIERS_STONE[] = {box({150, 150})};
constexpr Part NOTICE_BOARD[] = {box({210, 20})};
constexpr Part STANDING_STONE[] = {disc(95)};
constexpr Part BOUNDARY_STONE[] = {box({50, 50}).top(80)};
constexpr Part ORE_VEIN[] = {box({120, 105}, {0, 8}), box({160, 55}, {5, 18}), box({75, 125}, {8, 3})};
constexpr Part LANTERN[] = {box({35, 35})};
constexpr Part TORCH[] = {box({12, 12})};
constexpr Part HEARTH[] = {box({205, 70}, {0, 10})};
constexpr Part CHEST[] = {box({90, 60}).top(58)};
constexpr Part TROUGH[] = {box({210, 70}).top(60)};
constexpr Part LOG_PILE[] = {box({190, 150})};
constexpr Part POST[] = {box({25, 25})};
// The two long sides leave 204 cm free between them, from -102 to 102. The third box stands across
// the end at positive z, and the end at negative z stays open.
constexpr Part STABLE_STALL[] = {box({16, 270}, {-110, 0}), box({16, 270}, {110, 0}), box({160, 40}, {0, 135})};
constexpr Part FIRE_RING[] = {disc(100)};
constexpr Part FOUNTAIN[] = {disc(480)};
constexpr Part BRAZIER[] = {disc(55)};
constexpr Part GRAVESTONE[] = {box({55, 22})};
constexpr Part TOMB[] = {box({200, 300})};
constexpr Part PILLAR[] = {disc(60)};
constexpr Part THRONE[] = {box({110, 110})};
constexpr Part VAT[] = {disc(130)};
constexpr Part TRAINING_DUMMY[] = {disc(50)};
constexpr Part ARCHERY_BUTT[] = {box({160, 60})};
constexpr Part MILL_WHEEL[] = {box({80, 400})};
constexpr Part LARGE_SHIP[] = {box({600, 2000})};
constexpr Part SMALL_SHIP[] = {box({220, 600})};
constexpr Part NET_RACK[] = {box({220, 50})};
constexpr Part DOCK_CRANE[] = {box({150, 150})};
constexpr Part HAY_BALE[] = {box({120, 80}).top(75)};
constexpr Part HEDGE[] = {box({400, 70})};

// All four stall tables begin with the same 250 by 85 box, and differ in the smaller boxes in
// front of it and behind it.
constexpr Part STALL_0[] = {
    box({250, 85}, {0, -33}), box({80, 75}, {-55, -128}), box({80, 75}, {55, -128}),
    box({65, 40}, {-93, 55}), box({65, 40}, {93, 55}),
};
constexpr Part STALL_1[] = {
    box({250, 85}, {0, -33}), box({80, 75}, {-50, -128}), box({65, 40}, {-93, 55}),
    box({65, 40}, {93, 55}),  box({60, 50}, {85, -115}),
};
constexpr Part STALL_2[] = {
    box({250, 85}, {0, -33}),
    box({60, 50}, {-95, 60}),
    box({65, 40}, {93, 55}),
    box({65, 50}, {88, -115}),
};
constexpr Part STALL_3[] = {
    box({250, 85}, {0, -33}), box({210, 50}, {0, -115}),  box({65, 40}, {-93, 55}),
    box({65, 40}, {93, 55}),  box({50, 70}, {-70, -125}), box({50, 70}, {70, -125}),
};

// Indexed by the variant in `prop_parts`. The tables have different lengths, so they are held as
// views; the order here decides which variant gets which stall.
constexpr Parts STALLS[] = {STALL_0, STALL_1, STALL_2, STALL_3};

// The decorative pieces.
constexpr Part BARREL_STACK[] = {box({155, 60})};
constexpr Part BEEHIVES[] = {box({180, 60})};
constexpr Part BELL_POST[] = {box({120, 120})};
constexpr Part CHICKEN_COOP[] = {box({145, 125}, {8, 13}), box({35, 25}, {-3, 88})};
constexpr Part CRATE_STACK[] = {box({175, 95}, {3, 3})};
// The body ends at z = 55. The narrow boxes farther along z carry the outline on to 325.5, so the
// origin is far from the middle of the whole piece.
constexpr Part DONKEY_CART[] = {
    box({150, 210}, {0, -50}), box({195, 30}, {0, -45}),  box({50, 115}, {0, 268}), box({100, 45}, {0, 238}),
    box({20, 16}, {0, 203}),   box({20, 60}, {-50, 110}), box({20, 60}, {50, 110}),
};
// Only the body has a top. The four boxes beside it start 3 cm outside its sides, and the last one
// overlaps its end by half a centimetre.
constexpr Part FARM_WAGON[] = {
    box({175, 330}).top(135),   box({15, 120}, {-98, -100}), box({15, 120}, {98, -100}),
    box({15, 100}, {-98, 100}), box({15, 100}, {98, 100}),   box({20, 105}, {0, 217}),
};
constexpr Part GATE_POST[] = {disc(30)};
constexpr Part HANDCART[] = {box({140, 190}), box({180, 100}, {0, 5})};
// Found under the piece name "hay_bale". The prop kind `HayBale` uses `HAY_BALE` instead, which is
// larger and has a top.
constexpr Part SMALL_HAY_BALE[] = {box({100, 55})};
// Boxes around one centre, each shorter and deeper than the one before, give a stepped outline
// with its corners cut off.
constexpr Part HAY_RICK[] = {box({340, 75}), box({275, 130}), box({190, 170})};
constexpr Part HAYSTACK[] = {disc(240)};
constexpr Part HERB_BED[] = {box({250, 120})};
constexpr Part HITCH_RAIL[] = {box({250, 20})};
// Three thin boxes close the side at negative z and both ends; the side at positive z is open. The
// last box fills part of the space inside.
constexpr Part LEAN_TO[] = {
    box({310, 15}, {0, -110}),
    box({15, 200}, {-150, 0}),
    box({15, 200}, {150, 0}),
    box({130, 90}, {48, -32}),
};
constexpr Part MARKET_STALL[] = {
    box({300, 80}, {0, 25}),  box({90, 80}, {55, 115}),   box({90, 75}, {-55, 118}), box({60, 70}, {-205, 0}),
    box({60, 40}, {225, 25}), box({70, 30}, {-145, 110}), box({30, 40}, {195, 45}),
};
constexpr Part ORCHARD_TREE[] = {box({35, 30})};
constexpr Part PAINTED_WOODEN_BENCH[] = {box({175, 55}, {0, 3})};
constexpr Part PLANTER_BOX[] = {box({150, 60})};
constexpr Part POTTED_TREE[] = {disc(70)};
constexpr Part SACK_PILE[] = {box({110, 45}, {0, 3})};
constexpr Part SHEAF_STACK[] = {disc(120)};
constexpr Part STONE_STACK[] = {box({220, 110})};
constexpr Part STONE_WELL[] = {disc(160)};
constexpr Part TIMBER_STACK[] = {box({305, 90})};
constexpr Part TREE_MARKET[] = {disc(60)};
constexpr Part VILLAGE_WELL[] = {disc(300)};
constexpr Part WATER_TROUGH[] = {box({215, 80}).top(73)};
constexpr Part WINE_BARREL_01[] = {disc(80)};
// The same outline as `HIGH_WOOD_STACK`, but with a top. Neither is in `PIECE_PARTS`, since the
// name alone does not tell them apart.
constexpr Part LOW_WOOD_STACK[] = {box({210, 105}, {0, 3}).top(92)};
constexpr Part HIGH_WOOD_STACK[] = {box({210, 105}, {0, 3})};
constexpr Part YARD_FOUNTAIN[] = {disc(300)};
// The side boxes start at 60 from the centre line and the middle one ends at 45, which leaves 15
// cm between them.
constexpr Part YARD_TABLE[] = {box({235, 90}), box({230, 40}, {0, -80}), box({230, 40}, {0, 80})};

// A row of the piece table. Both members are views, of a string literal and of a constant table.
struct NamedParts {
    std::string_view name;
    Parts parts;
};

// clang-format off
constexpr NamedParts PIECE_PARTS[] = {
    {"barrel_stack",         BARREL_STACK},
    {"beehives",             BEEHIVES},
    {"bell_post",            BELL_POST},
    {"chicken_coop",         CHICKEN_COOP},
    {"crate_stack",          CRATE_STACK},
    {"donkey_cart",          DONKEY_CART},
    {"farm_wagon",           FARM_WAGON},
    {"gate_post",            GATE_POST},
    {"handcart",             HANDCART},
    {"hay_bale",             SMALL_HAY_BALE},
    {"hay_rick",             HAY_RICK},
    {"haystack",             HAYSTACK},
    {"herb_bed",             HERB_BED},
    {"hitch_rail",           HITCH_RAIL},
    {"lean_to",              LEAN_TO},
    {"market_stall",         MARKET_STALL},
    {"orchard_tree",         ORCHARD_TREE},
    {"painted_wooden_bench", PAINTED_WOODEN_BENCH},
    {"planter_box",          PLANTER_BOX},
    {"potted_tree",          POTTED_TREE},
    {"sack_pile",            SACK_PILE},
    {"sheaf_stack",          SHEAF_STACK},
    {"stone_stack",          STONE_STACK},
    {"stone_well",           STONE_WELL},
    {"timber_stack",         TIMBER_STACK},
    {"tree_market",          TREE_MARKET},
    {"village_well",         VILLAGE_WELL},
    {"water_trough",         WATER_TROUGH},
    {"wine_barrel_01",       WINE_BARREL_01},
    {"yard_fountain",        YARD_FOUNTAIN},
    {"yard_table",           YARD_TABLE},
};
// clang-format on

}  // namespace

Parts prop_parts(PropKind kind, std::uint8_t variant) {
    using enum PropKind;
    // Without a default case, a compiler that checks switches over enumerations can report a new
    // kind that has no case yet.
    switch (kind) {
        // One variant in four is thick: 3, 7, 11 and so on.
        case Tree: return variant % 4 == 3 ? THICK_TREE : THIN_TREE;
        case Bench: return BENCH;
        case Crate: return CRATE;
        case Barrel: return BARREL;
        case Shelf: return SHELF;
        case Counter: return COUNTER;
        case Table: return TABLE;
        case Bed: return BED;
        case Forge: return FORGE;
        case Anvil: return ANVIL;
        case Loom: return LOOM;
        case SawBench: return SAW_BENCH;
        // The remainder keeps any variant inside the table: with four stalls, variant 6 gives
        // `STALL_2`.
        case Stall: return STALLS[variant % std::size(STALLS)];
        case Well: return WELL;
        case MarketCross: return MARKET_CROSS;
        case CriersStone: return CRIERS_STONE;
        case NoticeBoard: return NOTICE_BOARD;
        case StandingStone: return STANDING_STONE;
        case BoundaryStone: return BOUNDARY_STONE;
        case OreVein: return ORE_VEIN;
        case HerbPatch: return {};
        case Lantern: return LANTERN;
        case Torch: return TORCH;
        case Hearth: return HEARTH;
        case Chest: return CHEST;
        case Trough: return TROUGH;
        case LogPile: return LOG_PILE;
        case Post: return POST;
        case StableStall: return STABLE_STALL;
        case FireRing: return FIRE_RING;
        case Fountain: return FOUNTAIN;
        case Brazier: return BRAZIER;
        case Gravestone: return GRAVESTONE;
        case Tomb: return TOMB;
        case Pillar: return PILLAR;
        case Throne: return THRONE;
        case Vat: return VAT;
        case TrainingDummy: return TRAINING_DUMMY;
        case ArcheryButt: return ARCHERY_BUTT;
        case MillWheel: return MILL_WHEEL;
        case Ship: return variant % 2 == 0 ? LARGE_SHIP : SMALL_SHIP;
        case NetRack: return NET_RACK;
        case DockCrane: return DOCK_CRANE;
        case HayBale: return HAY_BALE;
        case Hedge: return HEDGE;
    }
    // Reached only by a value that matches no case; it gets no parts, like a herb patch.
    return {};
}

// The name must match exactly. Apart from "wood_stack", a piece has the same parts in every
// variant.
std::optional<Parts> piece_parts(std::string_view name, std::uint8_t variant) {
    if (name == "wood_stack") return variant == 0 ? LOW_WOOD_STACK : HIGH_WOOD_STACK;
    // On a miss this is the end of the table, so it must be compared before it is read. If a name
    // stood in two rows, the first would win.
    const auto* row = std::ranges::find(PIECE_PARTS, name, &NamedParts::name);
    if (row == std::end(PIECE_PARTS)) return std::nullopt;
    return row->parts;
}

std::optional<PropKind> prop_kind(std::string_view name) { return from_name<PropKind>(name); }

}  // namespace ithmoor::world::map::solid
