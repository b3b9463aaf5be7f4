#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "host/host.h"
#include "soak/arguments.h"

namespace ithmoor::soak {

/// A game's scripts at their worst. They call whatever the library has registered, in any order and from inside any
/// signal, and free objects at any moment. What the library does wrong is thrown as `std::runtime_error`.
class Scripts {
public:
    Scripts(host::Host& host, std::uint64_t seed, std::string server_address);

    /// Some calls, and then the engine's frame.
    void play_frame();

    void free_everything();

    /// Sessions end with the instances that a reload replaces.
    void forget_sessions();

    /// The methods that have not yet been served and the signals that have not yet come, as "Class.name".
    [[nodiscard]] const std::set<std::string>& untried() const { return untried_; }

    [[nodiscard]] std::string summary() const;

private:
    /// An object of the library, and what is known about it.
    struct Actor {
        host::Object object;
        std::string class_name;
        bool in_session = false;  ///< Started, and since then neither stopped nor closed.
    };
    using SharedActor = std::shared_ptr<Actor>;

    /// A living one, which is made if need be.
    SharedActor actor_of(const std::string& class_name);
    SharedActor create(const std::string& class_name);
    void free(Actor& actor);

    void act(Actor& actor);
    void keep_playing(Actor& client);
    void call(Actor& actor, const host::MethodInfo& method);
    void call_wrongly(Actor& actor, const host::MethodInfo& method);
    void call_with(Actor& actor, const host::MethodInfo& method, const host::Array& arguments);
    host::Array arguments_for(const host::MethodInfo& method);

    void on_signal(Actor& actor, const std::string& signal, std::span<const host::Value> arguments);
    void keep_objects_in(const host::Value& value);

    host::Host& host_;
    world::Dice dice_;
    Arguments arguments_;
    std::map<std::string, std::vector<SharedActor>> actors_;
    host::Object skeleton_;
    std::vector<host::Value> kept_;  ///< Results, whose meshes and skins outlive their makers.
    int handlers_running_ = 0;

    std::set<std::string> untried_;
    std::int64_t calls_ = 0;
    std::map<std::string, std::int64_t> signals_;
};

}  // namespace ithmoor::soak
