/*
 * Checks the library as a whole: which classes exist at each level, whether it can be unloaded and
 * loaded again, and which engines it refuses. The host opens the library and steps it through the
 * levels, either by itself from a first level or at the test's command. Cases that end the
 * process, or leave the library pinned in it, run as death tests in a child process, so that the
 * other tests are not affected.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include "host/host.h"

namespace ithmoor::host {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// `ElementsAre` also fixes the order, so Bell, which arrives at the scene level, comes last.
const auto CORE_CLASSES = ElementsAre("Echo", "Tally", "Workshop", "Vandal");
const auto ALL_CLASSES = ElementsAre("Echo", "Tally", "Workshop", "Vandal", "Bell");

// Without a first level, opening and stepping through the levels are left to the test.
Options probe(std::optional<Level> first_level = Level::Core) {
    return {.library = ITHMOOR_PROBE_LIBRARY, .first_level = first_level};
}

TEST(Lifecycle, ClassesComeAndGoWithTheirLevels) {
    Host host(probe(std::nullopt));
    ASSERT_TRUE(host.open());
    EXPECT_THAT(host.class_names(), IsEmpty());
    host.initialise(Level::Core);
    host.initialise(Level::Servers);
    // The servers level adds no class, and neither does the editor level below.
    EXPECT_THAT(host.class_names(), CORE_CLASSES);
    host.initialise(Level::Scene);
    host.initialise(Level::Editor);
    host.deinitialise(Level::Editor);
    EXPECT_THAT(host.class_names(), ALL_CLASSES);
    host.deinitialise(Level::Scene);
    host.deinitialise(Level::Servers);
    EXPECT_THAT(host.class_names(), CORE_CLASSES);
    EXPECT_EQ(host.call_static("Echo", "int", 1), 1);
    host.deinitialise(Level::Core);
    EXPECT_THAT(host.class_names(), IsEmpty());

    // Starting straight at the scene level must bring in the core classes as well.
    host.initialise(Level::Scene);
    EXPECT_THAT(host.class_names(), ALL_CLASSES);
}

TEST(Lifecycle, AReloadUnmapsTheLibraryAndGivesObjectsFreshInstances) {
    Host host(probe());
    const Object tally = host.create("Tally");
    // `tally` lives through both rounds. The second `add` gives 5 again, not 10, because the
    // object's state was made anew by the reload.
    for (const Level first_level : {Level::Core, Level::Scene}) {
        EXPECT_EQ(tally.call("add", 5), 5);
        EXPECT_EQ(host.call_static("Workshop", "write_dictionary")["byte"], 255);
        // Raises a fault inside the library before each unload, which must not keep it mapped.
        EXPECT_TRUE(host.try_call_static_with("Workshop", "throw", Array{true}).failed());
        host.unload();
        EXPECT_FALSE(host.is_mapped());
        host.load(first_level);
        EXPECT_THAT(host.class_names(), ALL_CLASSES);
    }
}

/// Ends the process, because the library stays pinned in it.
void unload_under_a_running_thread() {
    int to_thread[2];
    int from_thread[2];
    ASSERT_TRUE(pipe(to_thread) == 0 && pipe(from_thread) == 0);
    {
        Host host(probe());
        host.call_static("Workshop", "write_dictionary");
        host.call_static("Workshop", "start_relay", to_thread[0], from_thread[1]);
        host.unload();
        // The relay thread is still running the library's code, so unloading must leave it mapped.
        ASSERT_TRUE(host.is_mapped());

        char byte = 'x';
        // The byte comes back only if the thread survived the unload; the read blocks until it
        // does.
        ASSERT_TRUE(write(to_thread[1], &byte, 1) == 1 && read(from_thread[0], &byte, 1) == 1);
        host.load(Level::Scene);
        ASSERT_EQ(host.call_static("Workshop", "write_dictionary")["byte"], 255);
        // Starts a second relay, so that the host is also destroyed while a thread is running.
        host.call_static("Workshop", "start_relay", to_thread[0], from_thread[1]);
    }
    // Ends the process at once, without static destructors or exit handlers, while the relay may
    // still be running.
    _exit(0);
}

TEST(LifecycleDeathTest, ARunningThreadPinsTheLibraryWhichCanStillBeReloaded) {
    // This style runs the test program afresh for the child instead of only forking, so no threads
    // or state are inherited.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(unload_under_a_running_thread(), testing::ExitedWithCode(0), "");
}

TEST(Lifecycle, AnEngineThatLacksAFunctionIsRefused) {
    for (const char* const function : {"print_error", "packed_color_array_operator_index"}) {
        Host host({.library = ITHMOOR_PROBE_LIBRARY, .first_level = std::nullopt, .missing_function = function});
        EXPECT_FALSE(host.open());
    }
}

TEST(Lifecycle, WithoutSinglePrecisionNoNodeIsRegisteredAndNoCallIsServed) {
    // Single precision must be the only one named: naming both, or neither, counts as unknown.
    const std::pair<std::vector<std::string>, std::string> engines[]{
        {{"double"}, "the engine uses double precision, but the library needs single precision"},
        {{"single", "double"}, "the engine's precision is unknown, but the library needs single precision"},
        {{}, "the engine's precision is unknown, but the library needs single precision"},
    };
    for (const auto& [features, cause] : engines) {
        Host host({.library = ITHMOOR_PROBE_LIBRARY, .features = features});
        // Exactly one line is logged, however many levels were initialised.
        EXPECT_THAT(host.take_errors(), ElementsAre("library::initialise: " + cause));
        EXPECT_THAT(host.class_names(), CORE_CLASSES);
        for (const Entry entry : {Entry::Variant, Entry::Typed}) {
            host.use_entry(entry);
            // Creating the object still works. It is the call that is refused, with the same cause
            // through either entry.
            EXPECT_THAT(host.create("Tally").try_call("total").errors, ElementsAre("Tally::total: " + cause));
        }
    }
}

TEST(Lifecycle, OnlyNodesAnswerVirtualsAndOnlyTwo) {
    constexpr std::uint32_t takes_nothing = 3218959716;
    constexpr std::uint32_t takes_delta = 373806689;
    const Host host(probe());
    const ClassInfo& bell = host.class_info("Bell");
    EXPECT_TRUE(bell.is_runtime_class);
    EXPECT_TRUE(bell.find_virtual("_process", takes_delta));
    EXPECT_TRUE(bell.find_virtual("_ready", takes_nothing));
    // The name alone is not enough: `_process` with the hash of another signature finds nothing.
    EXPECT_FALSE(bell.find_virtual("_process", takes_nothing));
    EXPECT_FALSE(bell.find_virtual("_physics_process", takes_delta));
    EXPECT_FALSE(bell.find_virtual("_enter_tree", takes_nothing));
    EXPECT_FALSE(host.class_info("Tally").find_virtual("_process", takes_delta));
}

TEST(HostDeathTest, BreakingTheEnginesRulesIsFatal) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::pair<const char*, const char*> offences[]{
        {"leak_value", "leaked a value: String"},
        {"leak_reference", "leaked an object: Skin"},
        {"destroy_twice", "a value was used or destroyed that is not alive"},
        {"use_freed_object", "an object was used that is not alive"},
        {"ask_for_wrong_hash", "no engine method with this name and hash"},
    };
    // Each row gets a host of its own inside the child, and the message is matched as a regular
    // expression against the child's error output.
    for (const auto& [method, message] : offences) EXPECT_DEATH(Host(probe()).call_static("Vandal", method), message);
}

}  // namespace
}  // namespace ithmoor::host
