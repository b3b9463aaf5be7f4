/*
 * Loads the library into one Host twice, starting at level Core and then at Scene, and checks
 * after each load that the classes come in a fixed order, and after each unload that nothing stays
 * mapped.
 */
#include <gmock/gmock.h>

#include "host/host.h"

namespace ithmoor::host {
namespace {

TEST(Library, RegistersItsClassesInOrderAndUnloadsCompletely) {
    const std::vector<std::string> classes{"NightClock",  "IthmoorMaps",    "IthmoorTerrain", "ShardSky",
                                           "IthmoorToon", "IthmoorToonRig", "IthmoorAccount", "IthmoorClient"};
    Host host({.first_level = std::nullopt});
    for (const Level first_level : {Level::Core, Level::Scene}) {
        host.load(first_level);
        EXPECT_EQ(host.class_names(), classes);
        for (const std::string& name : classes) EXPECT_TRUE(host.class_info(name).is_runtime_class) << name;
        host.unload();
        EXPECT_FALSE(host.is_mapped());
    }
}

}  // namespace
}  // namespace ithmoor::host
