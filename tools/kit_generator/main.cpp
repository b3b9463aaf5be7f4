// Models the character kit and writes it as a binary glTF file. The build runs this and stores the file in the library.
#include <fstream>
#include <iostream>

#include "kit_generator/glb_writer.h"
#include "kit_generator/items.h"
#include "toon/body/skeleton.h"

namespace ithmoor::toon::kit_generator {
namespace {

std::vector<Item> all_items(Frame frame, Level level) {
    const Dims dims = reference_dims(frame);
    const Mannequin mannequin{{.level = level}, dims, rig::skel(dims, {}).joints()};
    std::vector<Item> items = stand_ins(mannequin);
    // The listed functions share one signature, so the list holds plain function pointers; a new
    // item has to take a Mannequin and return an Item to join it.
    for (const auto model : {bare_body, gloves, satchel, rucksack, sword_hip, sword_hand, shield_back, shield_arm,
                             spear, pickaxe, hatchet}) {
        items.push_back(model(mannequin));
    }
    return items;
}

std::vector<Node> all_nodes() {
    std::vector<Node> nodes;
    for (const Frame frame : enum_values<Frame>) {
        for (const Level level : enum_values<Level>) {
            for (const Item& item : all_items(frame, level)) {
                for (const Piece& piece : item.pieces) nodes.push_back({item.name, frame, level, piece});
            }
        }
    }
    return nodes;
}

}  // namespace
}  // namespace ithmoor::toon::kit_generator

int main(int argc, char** argv) {
    using namespace ithmoor::toon::kit_generator;
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " <file.glb>\n";
        // Wrong usage exits with 2, a failed write with 1.
        return 2;
    }
    std::ofstream file(argv[1], std::ios::binary);
    // The flush pushes buffered bytes out while the result can still be tested; without it a full
    // disk could go unnoticed until the destructor, which reports nothing. A file that failed to
    // open ends up here as well.
    if (!(file << encode_glb(all_nodes()) << std::flush)) {
        std::cerr << "can't write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
