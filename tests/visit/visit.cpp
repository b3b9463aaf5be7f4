/*
 * Plays a visit in which each step leaves behind what later ones need. Loading creates the client
 * and its signal log, signing up yields the ticket, entering opens the world connection and yields
 * the look, and dressing builds the figure, skeleton and rig that the walk animates. The client is
 * driven by calls and observed through its signals, while the test answers as the server from the
 * same thread. Pictures gather on one sheet, which the last step writes.
 */
#include "visit/visit.h"

#include <cmath>
#include <stdexcept>
#include <thread>
#include <utility>

#include <fmt/format.h>

#include "base/numeric.h"
#include "visit/picture.h"
#include "world/map/catalogue.h"
#include "world/plane.h"

namespace ithmoor::visit {
namespace {

using namespace host;
using protocol::ClientMsg;
using protocol::EquipSlot;
using protocol::ItemKind;
using protocol::ServerMsg;

constexpr const char* NAME = "Ana";
constexpr const char* ROLE = "";
// The Welcome message gives the client this id, and the chat line sent back carries it as the
// sender. The stranger's id has to differ from it.
constexpr std::uint32_t PLAYER = 1;
constexpr std::uint32_t STRANGER = 2;
/// In front of the bank, across the market square.
constexpr Vector2 DESTINATION{-19, -19};

constexpr double FRAME_S = 1.0 / 60;
constexpr std::chrono::milliseconds TICK{50};
// At 60 frames a second this is one minute of walking, counted over the whole route and not per
// waypoint.
constexpr int MOST_FRAMES_OF_A_WALK = 3600;
/// A little more than half of what one frame's step covers.
constexpr float ARRIVED_WITHIN_M = 0.05f;

void require(bool condition, const std::string& otherwise) {
    if (!condition) throw std::runtime_error(otherwise);
}

float distance(Vector2 a, Vector2 b) { return std::hypot(b.x - a.x, b.y - a.y); }

// Drops the height, so the y of a Vector2 holds the world's z wherever this file speaks of the
// ground.
Vector2 on_ground(const Value& point) { return {point.as<Vector3>().x, point.as<Vector3>().z}; }

// Positions go to the server in whole centimetres: (-19, -19) becomes (-1900, -1900).
protocol::Pos in_centimetres(Vector2 point) {
    return {round_half_up<std::int32_t>(point.x * 100), round_half_up<std::int32_t>(point.y * 100)};
}

/// The look that the server gives the guest.
protocol::Appearance appearance() {
    return {.features = {.skin = 3, .hair_color = 1, .body_frame = 1, .build = 95, .hair = 10},
            .worn = {{EquipSlot::Torso, ItemKind::WorkJacket, 0x3E6B4F},
                     {EquipSlot::Legs, ItemKind::CargoPants, 0x49515B},
                     {EquipSlot::Feet, ItemKind::WorkBoots, 0x5A4030},
                     {EquipSlot::Back, ItemKind::Satchel, 0x8A6238}}};
}

}  // namespace

// The members are initialised in the order the class declares them, so library_ is already filled
// when host_ reads it. The parameter has been moved from by then.
Visit::Visit(std::string library, std::string picture)
    : library_(std::move(library)),
      picture_(std::move(picture)),
      host_({.library = library_, .entry = Entry::Typed, .first_level = std::nullopt}),
      town_(world::map::by_id("brindlecross").value()),
      sheet_(fmt::format("{} in Brindlecross", NAME), 3, {320, 440}) {}

std::string Visit::load() {
    host_.load();
    client_ = host_.create("IthmoorClient");
    // Recording starts before the client joins the tree, so signals raised on joining are logged
    // too.
    signals_ = client_.record_signals();
    client_.add_to_tree();
    return fmt::format("{} registers {} classes", library_, host_.class_names().size());
}

std::string Visit::sign_up() {
    const Object account = host_.create("IthmoorAccount");
    const SignalLog replies = account.record_signals();
    account.add_to_tree();
    // The call returns the reason for a refusal, and an empty text means the address was accepted.
    const std::string refusal = account.call("set_server", server_.address(), "en").text();
    require(refusal.empty(), refusal);
    account.call("guest", 1, NAME, "", account.call("defaults"), account.call("default_skills"));

    const protocol::LoginRequest request = server_.answer_login(server_.ticket());
    const auto* guest = request.as<protocol::LoginRequest::Guest>();
    require(guest && guest->signup.name == NAME, "the server was asked for something else");
    // The reply reaches the script side only while the host runs, hence the wait after the server
    // has answered.
    require(host_.run_until([&] { return !replies.all().empty(); }), "no reply came");
    ticket_ = replies.of("done").front()[1];
    require(ticket_["kind"].text() == "ticket", ticket_.text());
    return fmt::format("the guest {} has a ticket for {}", ticket_["name"].text(), ticket_["world"].text());
}

std::string Visit::enter() {
    client_.call("start_ticket", server_.address(), ticket_, "en");
    world_ = server_.accept();
    // The ticket must be the one handed out at sign-up, which shows that it came through the
    // library and back unchanged.
    require(world_->receive<protocol::WorldEnter>().ticket == server_.ticket().ticket, "another ticket was shown");
    world_->send(ServerMsg(ServerMsg::Welcome{.you = PLAYER,
                                              .character = server_.ticket().character,
                                              .pos = town_.spawn,
                                              .look = appearance(),
                                              .map = town_}));

    const Value info = await("welcomed").front();
    // The look is kept as the client reports it, not as appearance() built it, so figure and rig
    // are made from what has passed through the library.
    look_ = info["look"];
    require(client_.call("is_online") == true && client_.call("map_id") == town_.name, "the client is not in town");
    return fmt::format("{}, with {} doors and {} props, at ({:.1f}, {:.1f})", info["map"]["id"].text(),
                       info["map"]["doors"].size(), info["map"]["props"].size(), position().x, position().y);
}

std::string Visit::dress() {
    figure_ = host_.create("IthmoorToon").call("build", look_, ROLE);
    skeleton_ = host_.create("Skeleton3D");
    rig_ = host_.create("IthmoorToonRig");
    require(rig_.call("setup", look_, ROLE, skeleton_) == true, "the rig refuses the skeleton");
    // An update with no movement poses the skeleton standing still before the first picture is
    // taken.
    animate(0);
    take_picture("on arrival", portrait::FRONT);
    return fmt::format("{:.2f} m tall, {} triangles on {} bones", figure_["height"].as<double>(),
                       figure_["tris"].as<PackedInt32Array>().front(), skeleton_.skeleton().bones.size());
}

std::string Visit::walk() {
    const auto route = client_.call("route_to", DESTINATION.x, DESTINATION.y).as<PackedVector2Array>();
    // The comparison is exact, so the route has to end on the destination itself and not merely
    // near it.
    require(!route.empty() && route.back() == DESTINATION, "there is no route to the destination");
    float metres = 0;
    int frames = 0;
    for (const Vector2 waypoint : route) {
        while (distance(position(), waypoint) > ARRIVED_WITHIN_M) {
            // The count rises before the check, so at most 3599 steps are played before the walk
            // is given up.
            require(++frames < MOST_FRAMES_OF_A_WALK, "the character is stuck");
            metres += step_toward(waypoint);
        }
    }
    // Nothing has updated the rig since the last step, so it must still report walking, and the
    // pictures below catch it in mid-stride.
    require(rig_.call("is_idle") == false, "the rig has not noticed the walk");
    take_picture("walking", portrait::THREE_QUARTER);
    take_picture("walking", portrait::SIDE);

    // Each call takes at most one message and does not wait, so the host's frames go on between
    // calls. Other messages and earlier moves are used up and passed over. A tolerance is needed
    // because the walk may end up to 5 cm from the destination.
    const auto server_hears_of_arrival = [&] {
        const std::optional<ClientMsg> message = world_->try_receive();
        const auto* move = message ? message->as<ClientMsg::Move>() : nullptr;
        return move && world::square_round(in_centimetres(DESTINATION), 10).contains(move->x, move->z);
    };
    require(host_.run_until(server_hears_of_arrival), "the server was not told of the arrival");
    return fmt::format("{:.1f} m by {} waypoints to ({:.1f}, {:.1f}), as the server has heard", metres, route.size(),
                       position().x, position().y);
}

// The stranger goes from (-21, -18) to (-17, -18). That is 4 m, exactly 20 ticks of 20 cm, so tick
// count, stride and end points must be changed together.
std::string Visit::meet() {
    constexpr std::uint32_t TICKS = 20;
    constexpr std::int32_t STRIDE_CM = 20;
    const Vector2 from{DESTINATION.x - 2, DESTINATION.y + 1};
    const Vector2 to{DESTINATION.x + 2, from.y};

    world_->send(
        ServerMsg(ServerMsg::Tick{.entered = {{.id = STRANGER, .name = "Bram", .pos = in_centimetres(from)}}}));
    const std::string name = await("entity_entered")[1]["name"].text();
    for (std::uint32_t tick = 1; tick <= TICKS; ++tick) {
        // Spaces the ticks out in real time, with one frame of the host after each, instead of
        // delivering them in a burst.
        std::this_thread::sleep_for(TICK);
        world_->send(ServerMsg(ServerMsg::Tick{.tick = tick, .steps = {{.id = STRANGER, .dx = STRIDE_CM}}}));
        host_.run_frame();
    }
    // Looks at the latest reported position each time, so frames go on until the stranger is seen
    // within 5 cm of the end.
    const auto has_passed = [&] { return distance(on_ground(await("entity_moved")[1]), to) < ARRIVED_WITHIN_M; };
    require(host_.run_until(has_passed), name + " was not seen to pass");

    world_->send(ServerMsg(ServerMsg::Tick{.tick = TICKS + 1, .left = {STRANGER}}));
    require(await("entity_left").front() == STRANGER, "somebody else has left");
    return fmt::format("{} comes into view, passes in {} positions and leaves", name,
                       signals_.of("entity_moved").size());
}

std::string Visit::chat() {
    constexpr const char* GREETING = "Good morning, Brindlecross!";
    client_.call("say", GREETING);
    const auto said = world_->await<ClientMsg::Chat>();
    // Sends back the text that was received and not the constant, so the comparison below covers
    // both directions.
    world_->send(ServerMsg(ServerMsg::Chat{.channel = said.channel, .from = PLAYER, .name = NAME, .text = said.text}));

    const Array line = await("chat_line");
    require(line == Array{StringName{"Say"}, NAME, GREETING}, "the line came back as " + Value(line).text());
    return fmt::format("{}: \"{}\"", line[1].text(), line[2].text());
}

std::string Visit::draw() {
    const Result<> written = sheet_.image().write_png(picture_);
    if (!written) throw std::runtime_error(written.error());
    return picture_;
}

// The log is never cleared here, so a signal that came earlier satisfies the wait at once and the
// latest one is returned. A "closed" signal also ends the wait and takes precedence, its first
// argument becoming the error. The result of run_until can be ignored because the last check
// notices a signal that never came.
Array Visit::await(std::string_view signal) {
    host_.run_until([&] { return !signals_.of(signal).empty() || !signals_.of("closed").empty(); });
    for (const Array& closed : signals_.of("closed")) throw std::runtime_error(closed.front().text());
    require(!signals_.of(signal).empty(), fmt::format("the signal {} never came", signal));
    return signals_.of(signal).back();
}

float Visit::step_toward(Vector2 waypoint) {
    const Vector2 from = position();
    client_.call("step", Vector2{waypoint.x - from.x, waypoint.y - from.y}, false, FRAME_S);
    // Measured from the positions before and after, not from the requested step, so a blocked
    // character gives the rig no movement and no speed.
    const float moved = distance(from, position());
    animate(static_cast<double>(moved));
    host_.run_frame(FRAME_S);
    return moved;
}

void Visit::animate(double moved) {
    // Speed follows from the distance covered in one frame: 0.05 m in 1/60 s is 3 m/s.
    rig_.call("update", FRAME_S, moved, moved / FRAME_S, /*turn*/ 0.0, /*war*/ false, /*down*/ false, /*stance*/ 0,
              /*distance*/ 0.0, client_.call("is_airborne"));
}

void Visit::take_picture(std::string_view label, float azimuth) {
    // Uses the skeleton as the last animate() left it, so the rig has to be updated before a
    // picture is taken.
    const toon::Surfaces figure = as_drawn(Object(figure_["body"]).mesh(), Object(figure_["ink"]).mesh(),
                                           Object(figure_["skin"]).skin(), skeleton_.skeleton());
    sheet_.add(label, figure, {.azimuth = azimuth});
}

Vector2 Visit::position() const { return on_ground(client_.call("position")); }

}  // namespace ithmoor::visit
