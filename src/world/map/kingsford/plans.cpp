/*
 * Furnishes the interiors: a function sketches a room, PLANS ties building names to functions, and
 * plan() picks one and draws it for the room's size. Plain coordinates are centimetres from the
 * middle of the room, with y growing from the door's side to the back; left, right, front and back
 * measure from that wall instead. furniture() then walks the items in order and drops those that
 * do not fit, so the order of the calls ranks the items as well as listing them.
 */
#include "world/map/kingsford/furniture.h"

// One function for each kind of interior. Where two items collide, the earlier one stays.

namespace ithmoor::world::map::kingsford::buildings {
namespace {

using enum PropKind;

// Items by a wall keep their distance from it in a room of any size: with a half_width of 600,
// left(450) is x -150, and with 800 it is -350. The distance runs to the item's own position, so
// one smaller than half its depth would push it through the wall and get it dropped.
void mansion(Sketch& room) {
    room.add(Hearth, right(320), back(45));
    for (const Cm y : {120, 480}) room.add(Table, left(450), y);
    room.add(Bed, left(60), back(110));
    for (const Cm y : {100, 220}) room.add(Chest, right(45), y, 1);
    room.back_shelves(2);
}

void shack(Sketch& room) {
    room.add(Bed, left(55), back(110));
    room.add(Hearth, right(110), back(45));
    room.add(Barrel, right(45), 0, 1);
    room.add(NetRack, 0, front(100));
}

// Differs from shack in its chest and table, which take the places of the barrel and the net rack.
void lodge(Sketch& room) {
    room.add(Bed, left(55), back(110));
    room.add(Hearth, right(110), back(45));
    room.add(Chest, right(45), -30, 1);
    room.add(Table, left(60), -100, 1);
}

// The last table can stand near the middle: with a half_width of 500, left(460) is x -40. That is
// within the width of the way in, so it depends on back(120) to put it beyond the corridor's end
// at y 140.
void farm(Sketch& room) {
    room.add(Bed, left(55), back(110));
    room.add(Hearth, right(220), back(45));
    room.add(Chest, right(45), 0, 1);
    room.add(Table, left(60), -110, 1);
    room.add(Table, left(460), back(120));
}

// The bales along the back wall come before the trough, so the trough is what goes if the two
// collide.
void barn(Sketch& room) {
    room.row(4, HayBale, 600, back(55));
    room.add(Trough, 0, back(45));
    for (const Offset x : {left(45), right(45)}) room.add(Barrel, x, front(45));
    for (const Cm y : {-200, -70, 60}) room.add(HayBale, left(80), y, 1);
}

// The stalls leave the middle open: the innermost two are centred 840 cm apart. Their x is fixed,
// so a room with a half_width of 900 or less loses the outer pair and keeps the rest.
void stable(Sketch& room) {
    for (const Cm x : {-900, -660, -420, 420, 660, 900}) room.add(StableStall, x, back(155));
    room.add(Counter, right(450), front(140));
    for (const Offset x : {left(45), right(45)}) room.add(Barrel, x, front(45));
    room.add(Trough, left(180), 100);
    for (const Cm y : {300, 420, 540}) room.add(HayBale, right(100), y, 3);
}

// The counters stand 640 cm apart at y 250, past the end of the way in at 140, so the line can run
// across the middle of the room.
void bank(Sketch& room) {
    for (const Cm x : {1600, 960, 320, -320, -960, -1600}) room.add(Counter, x, 250);
    room.row(9, Chest, 1800, back(35));
    for (const Cm x : {-1700, -1300, 1300, 1700}) room.add(Bench, x, front(40), 2);
    for (const Offset x : {left(30), right(30)}) room.add(Torch, x, front(40));
    for (const Offset x : {left(60), right(60)}) room.add(Brazier, x, 0);
}

// The middle counter is on the door's own axis. It can stay because y 300 is beyond the corridor;
// moved toward the door, to y 100 for instance, it would be dropped.
void branch_bank(Sketch& room) {
    for (const Cm x : {600, 0, -600}) room.add(Counter, x, 300);
    room.row(5, Chest, 1000, back(35));
    for (const Cm x : {-900, 900}) room.add(Bench, x, front(40), 2);
    for (const Offset x : {left(30), right(30)}) room.add(Torch, x, front(40));
}

// Shared by several shops, which call it first. Its shelves and counters therefore win over
// whatever the shop adds, and a change here can push out an item in any of them.
void shop_base(Sketch& room) {
    room.back_shelves(6);
    for (const Cm y : {-150, 150}) room.side_shelves(y);
    room.add(Counter, right(450), 200);
    room.add(Counter, right(450), 360, 2);
}

void shop(Sketch& room) {
    shop_base(room);
    room.add(Table, left(500), 400);
    room.add(Barrel, right(45), back(60));
}

// The hearth is set against the same wall as the shelves of shop_base, so it stays only where they
// leave room for it.
void bakery(Sketch& room) {
    shop_base(room);
    room.add(Hearth, left(250), back(45));
    room.add(Table, left(500), 380);
    room.add(Barrel, right(45), back(60));
}

void butchery(Sketch& room) {
    shop_base(room);
    for (const Cm gap : {60, 150, 240, 330}) room.add(Barrel, left(gap), back(160));
    room.add(Table, left(520), 300);
}

void armoury(Sketch& room) {
    shop_base(room);
    room.add(Table, left(500), 400);
    room.add(Anvil, right(120), back(160));
}

// The vats are 330 cm apart and the last is 1140 from the left wall. In a narrow room the later
// ones run into the right wall and are dropped.
void vat_house(Sketch& room) {
    shop_base(room);
    for (const Cm gap : {150, 480, 810, 1140}) room.add(Vat, left(gap), back(320));
    room.add(Trough, right(160), 300);
}

// Does without shop_base: side shelves line the walls, and the counter stands across the door's
// axis at y 380, beyond the way in.
void mage_shop(Sketch& room) {
    for (const Cm y : {-300, -100, 100, 300}) room.side_shelves(y);
    room.add(Counter, 0, 380);
    room.add(Table, 0, back(90));
    room.add(Chest, right(45), back(80), 3);
}

// The counters and barrels form one line along the left wall. The barrels reach y 790, so a room
// with a half_depth of 700 loses the last two and nothing else moves up. The tables come last and
// make a grid of up to 4 by 3, the columns 650, 1070, 1490 and 1910 from the left wall.
void tavern(Sketch& room) {
    room.add(Hearth, right(320), back(45));
    for (const Cm y : {-360, 160}) room.add(Counter, left(40), y, 1);
    for (const Cm y : {520, 610, 700, 790}) room.add(Barrel, left(40), y);
    room.tables({.first = left(650), .step = 420, .count = 4}, {.first = front(520), .step = 420, .count = 3});
}

// The bench comes last, so it cannot displace anything of the common tavern.
void harbour_tavern(Sketch& room) {
    tavern(room);
    room.add(Bench, right(260), front(60), 2);
}

// The shelves keep their place relative to the counter: with 640 they stand 810 and 1060 from the
// front, with 360 they stand 530 and 780. Both shrines call this after their beds, so a bed wins
// over a fitting.
void shrine_fittings(Sketch& room, Cm counter_from_front) {
    room.add(Trough, right(160), back(40));
    room.add(Counter, right(150), front(counter_from_front));
    for (const Cm further : {170, 420}) room.add(Shelf, left(25), front(counter_from_front + further), 1);
    for (const Cm x : {-300, 300}) room.add(Lantern, x, back(50));
}

// The widths of the rows are 165 times one less than the number of beds, 495 for four and 825 for
// six, which keeps the beds equally close here and in small_shrine. A change in the number needs a
// new width.
void shrine(Sketch& room) {
    room.row(4, Bed, 495, front(890));
    room.row(6, Bed, 825, back(130));
    shrine_fittings(room, 640);
}

void small_shrine(Sketch& room) {
    room.row(2, Bed, 165, front(610));
    room.row(4, Bed, 495, back(130));
    shrine_fittings(room, 360);
}

void bone_house(Sketch& room) {
    room.add(Bench, left(160), -100, 1);
    room.add(Bench, right(160), -100, 3);
    for (const Cm x : {-300, 300}) room.add(Brazier, x, back(60));
    room.add(Chest, 0, back(60));
}

// The tables, up to 3 by 2, come before the side shelves, so a shelf gives way where a table
// stands too near the wall.
void study(Sketch& room) {
    room.back_shelves(6);
    room.tables({.first = left(450), .step = 480, .count = 3}, {.first = -200, .step = 360, .count = 2});
    for (const Cm y : {-250, 250}) room.side_shelves(y);
    room.add(Counter, right(450), front(120));
}

// Adds its tools at the back wall after the study's shelves and tables, and keeps them only where
// those leave space.
void fletchers_hall(Sketch& room) {
    study(room);
    room.add(SawBench, left(300), back(110));
    room.add(ArcheryButt, right(300), back(110));
}

void tiltyard(Sketch& room) {
    room.row(3, TrainingDummy, 600, back(120));
    for (const Cm y : {-100, 200}) room.add(Shelf, left(25), y, 1);
    for (const Cm y : {-100, 200}) room.add(Shelf, right(25), y, 3);
    room.add(Counter, right(450), front(140));
    room.add(Bench, left(300), front(60), 2);
}

void mill(Sketch& room) {
    room.row(3, HayBale, 500, back(60));
    for (const Cm gap : {200, 290, 380, 470}) room.add(Barrel, left(45), front(gap));
    room.add(Counter, right(200), 0, 3);
    room.add(Shelf, right(25), front(300), 3);
}

// Offset{0} is spelled out because the elements of a braced list in a range-for must share one
// type; a bare 0 beside left() and right() would not compile. The middle anvil comes second, so in
// a narrow room the right one is dropped first.
void forge_hall(Sketch& room) {
    for (const Offset x : {left(150), right(150)}) room.add(Forge, x, back(90));
    for (const Offset x : {left(150), Offset{0}, right(150)}) room.add(Anvil, x, back(330));
    room.add(Trough, left(160), 100);
    room.add(Counter, right(450), 100);
    room.side_shelves(-300);
}

void wrights_hall(Sketch& room) {
    room.row(3, SawBench, 700, back(55));
    room.add(Counter, left(140), front(120));
    room.side_shelves(100);
    for (const Cm y : {-300, -100, 100}) room.add(LogPile, right(130), y, 3);
}

void clothworkers_hall(Sketch& room) {
    room.row(4, Loom, 900, back(70));
    room.add(Counter, right(450), 200);
    room.add(Table, left(500), 150);
    room.side_shelves(-150);
}

// The shelves follow the vats and tables, and so fill only what these leave free.
void still_house(Sketch& room) {
    room.row(3, Vat, 600, back(110));
    room.tables({.first = left(500), .step = 500, .count = 3}, {.first = -100, .step = 300, .count = 2});
    room.back_shelves(3, back(100));
    room.add(Counter, right(150), front(140), 1);
}

// Four rows of benches, 330 cm apart from y -400 to 590. The counter and braziers come after them
// and yield to them.
void sounding_hall(Sketch& room) {
    for (const Cm y : {-400, -70, 260, 590}) room.row(4, Bench, 780, y);
    room.add(Counter, right(300), front(160));
    for (const Offset x : {left(80), right(80)}) room.add(Brazier, x, back(80));
}

// The barrels and bales by the side walls stand at the same y, all of them in the front half of
// the room.
void warehouse(Sketch& room) {
    room.row(5, Barrel, 800, back(45));
    room.row(4, HayBale, 700, back(200));
    for (const Cm y : {-400, -300, -200}) room.add(Barrel, left(45), y);
    for (const Cm y : {-400, -300, -200}) room.add(HayBale, right(70), y, 3);
}

void shipwright(Sketch& room) {
    room.row(3, SawBench, 900, back(60));
    room.add(LogPile, left(130), 0, 1);
    room.add(LogPile, right(130), 0, 3);
    room.add(Counter, right(450), front(140));
    room.add(Barrel, left(45), front(45));
}

// Two rows of six pillars, 300 cm apart, leave the aisle from the door to the throne open. They
// come first, so other items yield to them. The benches are fixed at x -1000 and 1000 and need a
// room with a half_width of more than 1000.
void throne_hall(Sketch& room) {
    for (const Cm x : {-420, 420}) {
        for (const Cm y : {-850, -550, -250, 50, 350, 650}) room.add(Pillar, x, y);
    }
    room.add(Throne, 0, back(110));
    for (const Cm x : {-300, 300}) room.add(Brazier, x, back(70));
    for (const Cm y : {-300, 200}) {
        room.add(Bench, -1000, y, 1);
        room.add(Bench, 1000, y, 3);
    }
    room.add(Table, left(200), back(160));
    room.add(Counter, right(150), back(300));
}

// The beds come first and the chest and shelf last, so a cramped room keeps its places to sleep.
void captains_hall(Sketch& room) {
    room.row(3, Bed, 500, back(110));
    for (const Offset x : {left(60), right(60)}) room.add(Bed, x, 0);
    room.add(Counter, right(450), front(140));
    room.add(Table, left(350), front(250));
    room.add(Chest, right(45), 250, 1);
    room.add(Shelf, left(25), 400, 1);
}

void rolls_office(Sketch& room) {
    room.back_shelves(5);
    room.add(Counter, 0, 380);
    for (const Offset x : {left(400), right(400)}) room.add(Table, x, 0);
    room.add(Chest, right(45), back(100), 3);
}

void watch_post(Sketch& room) {
    for (const Offset x : {left(55), right(55)}) room.add(Bed, x, back(110));
    room.add(Counter, right(300), front(200));
    room.add(Table, left(400), -100);
    room.add(Chest, right(45), 100, 1);
}

// The middle bed is listed after those at the walls, so it is the one to go when three do not fit
// side by side.
void cells(Sketch& room) {
    for (const Offset x : {left(60), right(60), Offset{0}}) room.add(Bed, x, back(110));
    room.add(Table, left(120), -250);
    room.add(Torch, right(30), front(40));
}

void brig(Sketch& room) {
    for (const Offset x : {left(55), right(55), Offset{0}}) room.add(Bed, x, back(110));
    room.add(Bench, 0, front(80), 2);
}

// clang-format off
constexpr Plan PLANS[] = {
    // building           plan
    {"noble",             mansion},
    {"shack",             shack},
    {"hut",               shack},
    {"sextons_lodge",     lodge},
    {"stonekeepers_hut",  lodge},
    {"delvings_mouth",    lodge},
    {"delvings_lodge",    lodge},
    {"farm",              farm},
    {"barn",              barn},
    {"stable",            stable},
    {"bank",              bank},
    {"bank_farbank",      branch_bank},
    {"jeweler",           shop},
    {"provisioner",       shop},
    {"architect",         shop},
    {"cartographer",      shop},
    {"tinker",            shop},
    {"harbormaster",      shop},
    {"baker",             bakery},
    {"butcher",           butchery},
    {"fishmonger",        butchery},
    {"weaponsmith",       armoury},
    {"armorer",           armoury},
    {"dyer",              vat_house},
    {"tannery",           vat_house},
    {"mage_shop",         mage_shop},
    {"mended_crown",      tavern},
    {"tusk_trotter",      tavern},
    {"ninth_furrow",      tavern},
    {"tarred_rope",       harbour_tavern},
    {"shrine",            shrine},
    {"shrine_farbank",    small_shrine},
    {"bone_house",        bone_house},
    {"scriptorium",       study},
    {"lyceum",            study},
    {"rangers_lodge",     study},
    {"fletchers_hall",    fletchers_hall},
    {"tiltyard",          tiltyard},
    {"upper_mill",        mill},
    {"lower_mill",        mill},
    {"forge_hall",        forge_hall},
    {"wrights_hall",      wrights_hall},
    {"clothworkers_hall", clothworkers_hall},
    {"still_house",       still_house},
    {"sounding_hall",     sounding_hall},
    {"warehouse",         warehouse},
    {"shipwright",        shipwright},
    {"throne_hall",       throne_hall},
    {"captains_hall",     captains_hall},
    {"rolls_office",      rolls_office},
    {"watch_farbank",     watch_post},
    {"cells",             cells},
    {"brig",              brig},
};
// clang-format on

}  // namespace

// A plan found by name wins over the category, so a Home with an entry in PLANS does not get the
// common plan. A building that has neither comes back empty and stays unfurnished. The result is
// still unfiltered: furniture() thins it.
Furniture plan(const BuildingRow& row, Room room) {
    if (const Plan* named = find_plan(PLANS, row.building.name)) return drawn(named->draw, room);
    return row.category == Category::Home ? drawn(home, room) : Furniture{};
}

}  // namespace ithmoor::world::map::kingsford::buildings
