/*
 * Lays out the ground floors, one function for each kind of building, and picks the function by
 * the building's name through a table. A bare coordinate counts from the middle of the room, while
 * left, right, back and front measure inward from a wall. Pieces placed by a wall therefore stay
 * beside it in a room of another size, but those with bare coordinates keep their distance from
 * the middle and must fit the building's size.
 */
#include "world/map/brindlecross/furniture.h"

namespace ithmoor::world::map::brindlecross {
namespace {

using enum PropKind;

void bank(Sketch& room) {
    room.row(9, Chest, 800, back(30));
    for (const Cm x : {-330, 330}) room.add(Counter, x, back(220));
    for (const Offset x : {left(30), right(30)}) room.add(Torch, x, front(40));
}

void barn(Sketch& room) {
    for (const Offset x : {left(45), left(130), right(45)}) room.add(Barrel, x, back(45));
    room.add(Trough, 0, back(45));
}

void shrine(Sketch& room) {
    // Both rows use the same y values, so the beds stand in pairs across the room.
    for (const Cm y : {-200, -50, 100}) room.add(Bed, left(110), y, 1);
    for (const Cm y : {-200, -50, 100}) room.add(Bed, right(110), y, 3);
    room.add(Trough, 0, back(40));
    for (const Cm x : {-400, 400}) room.add(Lantern, x, back(50));
    room.add(Shelf, right(25), back(250), 3);
}

void tavern(Sketch& room) {
    for (const Cm y : {-110, 110}) room.add(Counter, left(40), y, 1);
    for (const Cm y : {330, 410}) room.add(Barrel, left(40), y);
    room.add(Hearth, right(250), back(45));
    // Nine tables in three columns. The 1050 cm between the first two columns leave the middle of
    // the room open.
    for (const Cm x : {-550, 500, 850}) {
        for (const Cm y : {-250, 150, 500}) room.add(Table, x, y);
    }
}

void tailor(Sketch& room) {
    for (const Cm x : {-560, 560}) room.add(Loom, x, back(55));
    room.side_shelves(-100);
    room.add(Counter, 350, -200);
}

void smithy(Sketch& room) {
    // Forge and anvil share one distance from the right wall, with the anvil 2 m further into the
    // room.
    room.add(Forge, right(150), back(90));
    room.add(Anvil, right(150), back(290));
    for (const Cm gap : {420, 500}) room.add(Barrel, right(gap), back(50));
    room.add(Counter, left(140), front(120));
    for (const Cm y : {100, 350}) room.add(Shelf, left(25), y, 1);
}

void stable(Sketch& room) {
    // Three stalls on each side, 240 cm apart, with 840 cm between the two inner ones.
    for (const Cm x : {-900, -660, -420, 420, 660, 900}) room.add(StableStall, x, back(155));
    for (const Offset x : {left(45), right(45)}) room.add(Barrel, x, front(45));
}

void granary(Sketch& room) {
    // Each distance is used on both sides, which makes ten barrels 160 cm apart and leaves the
    // middle free. The outermost, at 1400, fit because the granary is 30 m wide and so reaches
    // 1500 each way.
    for (const Cm x : {1400, 1240, 1080, 920, 760}) {
        room.add(Barrel, -x, back(40));
        room.add(Barrel, x, back(40));
    }
    room.side_shelves(100);
    room.add(Counter, left(140), front(120));
}

void greywell(Sketch& room) { room.add(Well, 0, back(120)); }

void mage_shop(Sketch& room) {
    for (const Cm x : {-600, -200, 200, 600}) room.add(Shelf, x, back(28));
    room.add(Counter, 400, -150);
    room.add(Table, -450, 150);
    room.add(Chest, right(45), 350, 1);
}

void architect(Sketch& room) {
    for (const Cm x : {-500, 0, 500}) room.add(Shelf, x, back(28));
    for (const Cm x : {-550, 550}) room.add(Table, x, 100);
    room.add(Counter, 450, -250);
}

void carpenter(Sketch& room) {
    // Here a gap is the distance from the wall, not the space between two pieces: the benches are
    // 320 cm apart.
    for (const Cm gap : {160, 480}) room.add(SawBench, right(gap), back(55));
    for (const Cm y : {50, 300}) room.add(Shelf, left(25), y, 1);
    room.add(Counter, left(140), front(120));
    for (const Cm gap : {60, 140}) room.add(Barrel, left(gap), back(60));
}

void watermill(Sketch& room) {
    for (const Offset x : {left(45), right(45)}) room.add(Barrel, x, back(45));
    room.add(Counter, 0, back(70));
}

void provisioner(Sketch& room) {
    for (const Cm x : {-600, -200, 200, 600}) room.add(Shelf, x, back(28));
    for (const Cm y : {-150, 150}) room.add(Shelf, left(25), y, 1);
    room.add(Counter, 400, 150);
    for (const Cm y : {-300, -220, -140}) room.add(Barrel, right(45), y);
}

void watch_house(Sketch& room) {
    // The beds keep to the two ends of the back wall, with 800 cm between the inner pair.
    for (const Cm x : {-600, -400, 400, 600}) room.add(Bed, x, back(110));
    room.add(Counter, 450, -300);
    for (const Cm y : {-100, 250}) room.add(Table, -600, y);
    for (const Cm y : {0, 120}) room.add(Chest, right(45), y, 1);
}

void sawyers_shed(Sketch& room) { room.add(SawBench, 0, back(55)); }

// clang-format off
constexpr Plan PLANS[] = {
    // building      plan
    {"home",         home},
    {"farm",         home},
    {"wardens_hut",  home},
    {"bank",         bank},
    {"barn",         barn},
    {"shrine",       shrine},
    {"tavern",       tavern},
    {"tailor",       tailor},
    {"smithy",       smithy},
    {"stable",       stable},
    {"granary",      granary},
    {"greywell",     greywell},
    {"mage_shop",    mage_shop},
    {"architect",    architect},
    {"carpenter",    carpenter},
    {"watermill",    watermill},
    {"provisioner",  provisioner},
    {"watch_house",  watch_house},
    {"sawyers_shed", sawyers_shed},
};
// clang-format on

}  // namespace

// The table is searched by the name without its number, so barn_1, barn_2 and barn_3 share one
// plan, and farms and wardens_hut take that of a home. A building without a row, such as
// coldspar_adit, stays empty.
Furniture furniture(std::string_view name, Room room) { return furnish(PLANS, name, room); }

}  // namespace ithmoor::world::map::brindlecross
