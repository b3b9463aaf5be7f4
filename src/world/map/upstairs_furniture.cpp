/*
 * Describes the furniture of each upper storey as a small function that places pieces relative to
 * the room's walls. `furniture` picks the function by building name through `PLANS`, and the
 * stairwell code then drops the pieces that collide with the flight, using the sizes from
 * `footprint_of`. The plans therefore need not allow for stairs.
 */
#include "world/map/upstairs_furniture.h"

#include <stdexcept>

namespace ithmoor::world::map::upstairs {
namespace {

using enum PropKind;

void upper_home(Sketch& room) {
    for (const Offset x : {left(55), right(55)}) room.add(Bed, x, back(110));
    // The last argument is in quarter turns. Turned by 1 or 3, a chest claims 50 cm across the
    // room and 80 along the wall.
    room.add(Chest, left(45), back(260), 1);
    room.add(Chest, right(45), back(260), 3);
    room.add(Table, left(70), front(320), 1);
    room.add(Barrel, right(45), front(90));
}

/// Rooms to let: a bed and a chest against each side wall, row after row toward the back.
void tavern(Sketch& room) {
    // Rows are 360 apart. In the first, the bed covers 315 to 525 from the front and the chest 580
    // to 660; the next bed begins at 675.
    for (const Cm from_front : {420, 780, 1140}) {
        room.add(Bed, left(55), front(from_front));
        room.add(Chest, left(45), front(from_front + 200), 1);
        room.add(Bed, right(55), front(from_front));
        room.add(Chest, right(45), front(from_front + 200), 3);
    }
}

void tailor(Sketch& room) {
    room.add(Bed, left(55), back(110));
    room.add(Chest, right(45), back(70), 3);
    room.add(Table, right(70), front(300), 3);
    room.add(Table, left(70), front(300), 1);
    room.add(Barrel, right(45), back(160));
}

void smithy(Sketch& room) {
    // The beds are 100 wide and their centres 120 apart, which leaves 20 cm between them.
    for (const Cm gap : {55, 175}) room.add(Bed, left(gap), back(110));
    room.add(Chest, right(45), back(70), 3);
    room.add(Table, right(70), front(400), 3);
    for (const Cm gap : {160, 240}) room.add(Barrel, right(45), back(gap));
}

void mage_shop(Sketch& room) {
    room.add(Bed, left(55), back(110));
    room.add(Table, left(70), front(400), 1);
    room.add(Table, right(70), front(400), 3);
    for (const Cm gap : {70, 180}) room.add(Chest, right(45), back(gap), 3);
}

void architect(Sketch& room) {
    // A braced list in a loop needs one element type, so the plain number is wrapped in `Offset`.
    for (const Offset y : {front(300), Offset{100}}) {
        room.add(Table, left(70), y, 1);
        room.add(Table, right(70), y, 3);
    }
    room.add(Bed, right(55), back(110));
    room.add(Chest, left(45), back(70), 1);
}

void carpenter(Sketch& room) {
    room.add(Bed, right(55), back(110));
    for (const Cm gap : {70, 180}) room.add(Chest, left(45), back(gap), 1);
    for (const Cm gap : {330, 410}) room.add(Barrel, left(45), front(gap));
    room.add(Table, right(70), front(300), 3);
}

void provisioner(Sketch& room) {
    for (const Offset x : {left(45), left(130), right(45), right(130)}) room.add(Barrel, x, back(45));
    room.add(Chest, left(45), front(330), 1);
    room.add(Chest, right(45), front(330), 3);
    room.add(Table, right(70), 0, 3);
    room.add(Bed, left(55), back(330));
}

// The names are compared with the building names given to `add`, so the two must agree.
constexpr Plan PLANS[] = {
    {"home", upper_home},     {"tavern", tavern},       {"tailor", tailor},       {"smithy", smithy},
    {"mage_shop", mage_shop}, {"architect", architect}, {"carpenter", carpenter}, {"provisioner", provisioner},
};

}  // namespace

Furniture furniture(std::string_view name, Room room) { return furnish(PLANS, name, room); }

// Covers exactly the kinds that the plans above use. A plan with a new kind needs a case here too,
// or the fit test throws while the map is being built.
Footprint footprint_of(PropKind kind) {
    switch (kind) {
        case Bed: return {100, 210};
        case Chest: return {80, 50};
        case Table: return {120, 80};
        case Barrel: return {70, 70};
        default: throw std::logic_error("this kind of furniture has no upstairs footprint");
    }
}

}  // namespace ithmoor::world::map::upstairs
