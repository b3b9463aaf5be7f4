#include "godot_client/client_fixture.h"

namespace ithmoor::host {
namespace {

using Crowding = ClientFixture;

// All this fits into one frame. Looking for each prop's floor, and for each floor's building by name, would take hours.
TEST_F(Crowding, ManyPropsOnTheLastOfManyFloorsOfTheLastOfManyBuildings) {
    constexpr protocol::Pos UPSTAIRS{-60, -60};
    protocol::MapLayout layout{.name = "brindlecross", .bounds = {0, 0, 50'000, 50'000}};
    layout.landmarks.assign(30'000, {.name = "barn"});
    layout.landmarks.push_back({.name = "bank", .rect = {0, 0, 10, 10}});
    layout.floors.assign(5000, {.building = "bank", .level = 1, .dx = -30, .dy = -30});
    layout.floors.push_back({.building = "bank", .level = 2, .dx = UPSTAIRS.x, .dy = UPSTAIRS.y});
    layout.props.assign(5000, {.x = UPSTAIRS.x, .y = UPSTAIRS.y});

    client.call("start_ticket", server.address(), ticket(), "en");
    world = server.admit({.pos = UPSTAIRS, .map = layout});
    ASSERT_TRUE(host.run_until([&] { return !signals.of("welcomed").empty(); }));
    const Value props = signals.of("welcomed").front().front()["map"]["floor_props"];
    ASSERT_EQ(props.size(), layout.props.size());
    EXPECT_EQ(props[0]["level"], 2);
    EXPECT_EQ(client.call("level"), 2);
}

}  // namespace
}  // namespace ithmoor::host
