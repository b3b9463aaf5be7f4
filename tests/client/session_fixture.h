/*
 * Turns a session's callbacks into lines of text and drives the session through hand-set time, so
 * that tests can compare what was heard as plain strings. A test queues events or messages on the
 * stage, runs a frame at a chosen millisecond and gets back the lines in the order they were
 * heard. Reading the lines empties the diary, so a comparison covers what came since the previous
 * reading. The session must be started before anything is queued, because starting it makes the
 * channels.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "client/stage.h"
#include "client/yard.h"

// The base supplies `parse()`. `{:g}` drops trailing zeros, so a point at the origin prints as
// "(0, 0, 0)".
template <>
struct fmt::formatter<ithmoor::client::ScenePoint> : fmt::formatter<std::string_view> {
    auto format(const ithmoor::client::ScenePoint& point, format_context& context) const {
        return fmt::format_to(context.out(), "({:g}, {:g}, {:g})", point.x, point.y, point.z);
    }
};

namespace ithmoor::client {

using protocol::ClientMsg;
using protocol::Pos;
using protocol::ServerMsg;
using Lines = std::vector<std::string>;
using Messages = std::vector<ClientMsg>;

/// Writes down what it hears, a line for each call.
class Diary final : public Listener {
public:
    /// Runs after each line, as a script's handler would.
    std::function<void(const std::string& line)> react;

    /// The lines since the last call.
    Lines take() { return std::exchange(lines_, {}); }

    void status(std::string_view text) override { note("status {}", text); }
    void welcomed(const ServerMsg::Welcome& welcome) override { note("welcomed {}", welcome.you); }
    void entity_entered(const protocol::EntitySnapshot& entity, ScenePoint pos) override {
        note("entered {} {}", entity.id, pos);
    }
    void entity_left(EntityId id) override { note("left {}", id); }
    void entity_look(EntityId id, const protocol::Appearance& /*look*/) override { note("look {}", id); }
    void entity_pose(EntityId id, std::string_view pose) override { note("pose {} '{}'", id, pose); }
    void entity_condition(const ServerMsg::Condition& condition) override { note("condition {}", condition.id); }
    void creature_act(EntityId id, const protocol::CreatureAct& act) override { note("act {} {}", id, act.name()); }
    void entity_moved(EntityId id, const EntityView& view) override {
        // The flags bring their own leading space, so an entity at rest on the ground ends with
        // its heading: "moved 7 (0, 0, 0) 0".
        note("moved {} {} {:.3g}{}{}", id, view.pos, view.heading, view.moving ? " moving" : "",
             view.air ? " air" : "");
    }
    void corrected(ScenePoint pos, double heading) override { note("corrected {} {:.3g}", pos, heading); }
    void passed(EntityId id) override { note("passed {}", id); }
    void chat_line(const ServerMsg::Chat& chat) override { note("chat {}", chat.text); }
    void closed(std::string_view reason) override { note("closed {}", reason); }
    void server_event(const bridge::ServerEvent& event) override { note("event {}", event.kind); }

private:
    template <class... Arguments>
    void note(fmt::format_string<Arguments...> form, Arguments&&... arguments) {
        // Kept as a local because `react` may run another frame, whose `take()` empties `lines_`;
        // a reference into the vector would then dangle.
        const std::string line = fmt::format(form, std::forward<Arguments>(arguments)...);
        lines_.push_back(line);
        if (react) react(line);
    }

    Lines lines_;
};

inline constexpr EntityId ME = 1;

inline ServerMsg::Welcome welcome_at(Pos pos) { return {.you = ME, .pos = pos, .map = yard()}; }

inline ServerMsg::Tick entering(std::uint32_t tick, EntityId id, Pos pos) {
    return {.tick = tick, .entered = {{.id = id, .pos = pos}}};
}

// `Number` has to be the stored type itself, as `std::get` does not convert: averages are read as
// double, the sample count as std::int64_t.
template <class Number>
Number entry(const Val::Map& map, std::string_view key) {
    const auto found = std::ranges::find(map, key, &Val::Entry::key);
    return std::get<Number>(map.at(found - map.begin()).value.any());
}

class SessionFixture : public testing::Test {
protected:
    /// Starts a session and welcomes it, at time 0.
    void enter_at(Pos pos) {
        stage.start();
        deliver(0, welcome_at(pos));
    }

    /// Runs a frame, and gives what was heard in it.
    Lines frame(double ms) {
        stage.frame(ms);
        // A frame run from inside a handler also carries off the lines that the outer frame has
        // written so far.
        return diary.take();
    }

    Lines deliver(double ms, ServerMsg message) {
        stage.arrives(std::move(message));
        return frame(ms);
    }

    // Declared before the stage, which keeps a reference to it: the diary is built first and
    // destroyed last.
    Diary diary;
    Stage stage{diary};
    Session& session = stage.session;
};

}  // namespace ithmoor::client
