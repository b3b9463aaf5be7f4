/*
 * Plays random scripts against the host's classes and throws as soon as one misbehaves: a sound
 * call fails, a wrong one is accepted, a frame logs an error or a finished session reports
 * `closed`. `play_frame` picks actors, `act` picks a method, and `call_with` makes the call and
 * keeps the books. Signals raised on the way come back through `on_signal`, which may act again in
 * the middle of that call. A call may therefore free its own actor or change its `in_session`
 * before it returns.
 */
#include "soak/scripts.h"

#include <stdexcept>

#include <fmt/format.h>

namespace ithmoor::soak {
namespace {

using namespace host;

constexpr const char* CLIENT = "IthmoorClient";
constexpr int ACTS_PER_FRAME = 12;
constexpr int ACTORS_PER_CLASS = 2;
constexpr int DEEPEST_HANDLER = 3;
constexpr std::size_t MOST_KEPT = 16;

bool starts_session(const MethodInfo& method) { return method.name == "start" || method.name == "start_ticket"; }
bool ends_session(const MethodInfo& method) { return starts_session(method) || method.name == "stop"; }

/// A method is called one in so many times that it is picked, or sessions would be over before they had begun and all
/// the time would go into dressing figures and starting threads.
std::int32_t rarity_of(const MethodInfo& method) {
    if (ends_session(method)) return 8;
    const std::string_view first = method.parameters.empty() ? std::string_view() : method.parameters.front().name;
    return first == "look" || first == "tag" || method.name == "load" || method.name == "solids" ? 12 : 1;
}

}  // namespace

Scripts::Scripts(Host& host, std::uint64_t seed, std::string server_address)
    : host_(host), dice_(seed), arguments_(dice_, std::move(server_address)) {
    // `untried_` starts with all names as `Class.member`. `call_with` and `on_signal` strike them
    // off, so what is left was not exercised.
    for (const std::string& name : host.class_names()) {
        for (const MethodInfo& method : host.class_info(name).methods) untried_.insert(name + "." + method.name);
        for (const SignalInfo& signal : host.class_info(name).signals) untried_.insert(name + "." + signal.name);
    }
}

void Scripts::play_frame() {
    const std::vector<std::string> classes = host_.class_names();
    for (int count = 0; count < ACTS_PER_FRAME; ++count) {
        // `actor_of` returns a shared pointer by value, which lives until the call is over. The
        // actor thus survives a handler that replaces it in `actors_` meanwhile.
        act(*actor_of(dice_.one_in(2) ? CLIENT : dice_.among(classes)));
    }
    keep_playing(*actor_of(CLIENT));
    if (dice_.one_in(100) && skeleton_.is_alive()) skeleton_.free();

    host_.run_frame();
    for (const std::string& error : host_.take_errors()) throw std::runtime_error("a frame logged " + error);
}

void Scripts::free_everything() {
    // The map is emptied before the loop, because freeing may raise signals whose handlers change
    // `actors_`.
    for (const auto& [class_name, actors] : std::exchange(actors_, {})) {
        for (const SharedActor& actor : actors) {
            if (actor) free(*actor);
        }
    }
    kept_.clear();
}

void Scripts::forget_sessions() {
    // A `closed` that still arrives for a forgotten session makes `on_signal` throw.
    for (const SharedActor& client : actors_[CLIENT]) {
        if (client) client->in_session = false;
    }
}

std::string Scripts::summary() const {
    std::string text = fmt::format("{} calls", calls_);
    for (const auto& [name, count] : signals_) text += fmt::format(", {} {}", count, name);
    return text;
}

Scripts::SharedActor Scripts::actor_of(const std::string& class_name) {
    std::vector<SharedActor>& actors = actors_[class_name];
    // New slots are null and get filled on demand below. This also brings a list back to full
    // length after `keep_objects_in` cut it to one terrain.
    actors.resize(ACTORS_PER_CLASS);
    SharedActor& actor = actors[dice_.between(0, ACTORS_PER_CLASS - 1)];
    if (!actor || !actor->object.is_alive()) actor = create(class_name);
    return actor;
}

Scripts::SharedActor Scripts::create(const std::string& class_name) {
    const auto actor = std::make_shared<Actor>(Actor{host_.create(class_name), class_name});
    for (const SignalInfo& signal : host_.class_info(class_name).signals) {
        // The handler shares ownership of the actor, and the actor holds the object. `free` breaks
        // that ring by emptying `object`.
        actor->object.connect(signal.name, [this, actor, name = signal.name](std::span<const Value> arguments) {
            on_signal(*actor, name, arguments);
        });
    }
    if (host_.class_info(class_name).base == "Node") actor->object.add_to_tree();
    return actor;
}

void Scripts::free(Actor& actor) {
    // Emptied first, so that a handler which runs while the object is freed finds a dead actor and
    // leaves it alone.
    const Object object = std::exchange(actor.object, {});
    if (object.is_alive() && host_.class_info(actor.class_name).base == "Node") object.free();
}

void Scripts::act(Actor& actor) {
    if (!actor.object.is_alive()) return;
    if (dice_.one_in(1500)) return free(actor);

    host_.use_entry(dice_.among({Entry::Typed, Entry::Variant}));
    const MethodInfo method = dice_.among(host_.class_info(actor.class_name).methods);
    if (dice_.one_in(20)) return call_wrongly(actor, method);
    if (dice_.one_in(rarity_of(method))) call(actor, method);
}

/// What a sound game does, without which little would happen in the world.
void Scripts::keep_playing(Actor& client) {
    const ClassInfo& info = host_.class_info(CLIENT);
    if (!client.in_session) return call(client, info.method(dice_.among({"start", "start_ticket"})));

    const auto [east, south] = dice_.near({1, 0}, 3);
    call_with(client, info.method("step"), {Vector2i{east, south}, dice_.one_in(2), 0.1});
    // A handler may have freed the client during the step.
    if (!dice_.one_in(30) || !client.object.is_alive()) return;
    const auto here = client.object.call("position").as<Vector3>();
    call_with(client, info.method("route_to"),
              {static_cast<double>(here.x) + 3 * east, static_cast<double>(here.z) + 3 * south});
}

void Scripts::call(Actor& actor, const MethodInfo& method) { call_with(actor, method, arguments_for(method)); }

void Scripts::call_wrongly(Actor& actor, const MethodInfo& method) {
    Array arguments = arguments_for(method);
    // Too many arguments, too few, or one of the wrong type. An empty list can only be made
    // longer, as the other two ways need an element.
    if (arguments.empty() || dice_.one_in(4)) {
        arguments.emplace_back();
    } else if (dice_.one_in(3)) {
        arguments.pop_back();
    } else {
        const std::size_t index = dice_.bits() % arguments.size();
        const Parameter& parameter = method.parameters[index];
        const bool wrong_object = parameter.type == Type::Object && dice_.one_in(2);
        arguments[index] = wrong_object ? Value(actor.object) : arguments_.unsuited_to(parameter);
    }
    // Being refused is the sound outcome here. Such a call is not counted, and its method stays in
    // `untried_`.
    if (!actor.object.try_call_with(method.name, arguments).failed()) {
        throw std::runtime_error(fmt::format("{} took {}", method.signature(), Value(arguments).text()));
    }
}

void Scripts::call_with(Actor& actor, const MethodInfo& method, const Array& arguments) {
    // Set before the call, because signals may arrive during it: a `closed` raised within `start`
    // has to find the flag up and take it down, and setting it afterwards would mark a dead
    // session as running.
    if (ends_session(method)) actor.in_session = starts_session(method);
    const Outcome outcome = actor.object.try_call_with(method.name, arguments);
    if (outcome.failed()) {
        throw std::runtime_error(fmt::format("{} failed on {}: {}", method.signature(), Value(arguments).text(),
                                             fmt::join(outcome.errors, "; ")));
    }
    ++calls_;
    untried_.erase(actor.class_name + "." + method.name);
    keep_objects_in(outcome.value);
}

Array Scripts::arguments_for(const MethodInfo& method) {
    Array arguments;
    for (const Parameter& parameter : method.parameters) {
        const bool is_object = parameter.type == Type::Object;
        // One object serves the parameters of this type until it dies, which `play_frame` brings
        // about now and then.
        if (is_object && !skeleton_.is_alive()) skeleton_ = host_.create(parameter.class_name);
        arguments.push_back(is_object ? Value(skeleton_) : arguments_.suited_to(parameter));
    }
    return arguments;
}

void Scripts::on_signal(Actor& actor, const std::string& signal, std::span<const Value> arguments) {
    ++signals_[signal];
    untried_.erase(actor.class_name + "." + signal);
    // The first `closed` takes the flag down, so a second one for the same session throws.
    if (signal == "closed" && !std::exchange(actor.in_session, false)) {
        throw std::runtime_error("a session that was over reported closed: " + arguments.front().text());
    }
    if (signal == "welcomed") keep_objects_in(arguments.front()["map"]);
    // Signals at the deepest level are still counted above but no longer answered, which bounds
    // the recursion.
    if (handlers_running_ == DEEPEST_HANDLER || !actor.object.is_alive()) return;

    ++handlers_running_;
    // The rarer a signal is, the likelier its handler is to pull the rug.
    const auto times_heard = saturate<std::int32_t>(signals_[signal]);
    // The division comes first and drops the remainder. With 9 sessions closed, a signal heard 5
    // times gives 5 / 10 = 0 and odds of one in 8, while one heard 50 times gives 5 * 20 and odds
    // of one in 108.
    const bool drastic = dice_.one_in(8 + times_heard / saturate<std::int32_t>(1 + signals_["closed"]) * 20);
    if (drastic && dice_.one_in(4)) {
        free(actor);
    } else if (drastic && actor.class_name == CLIENT) {
        call(actor, host_.class_info(CLIENT).method(dice_.among({"start", "start_ticket", "stop"})));
    } else if (dice_.one_in(3)) {
        act(actor);
    }
    --handlers_running_;
}

/// Only a map brings a terrain with hills.
void Scripts::keep_objects_in(const Value& value) {
    if (value.type() != Type::Dictionary) return;
    if (value.has("terrain")) {
        const Object terrain(value["terrain"]);
        // Takes the place of the earlier terrains. This actor does not come from `create`, so its
        // signals are not connected.
        actors_[terrain.class_name()] = {std::make_shared<Actor>(Actor{terrain, terrain.class_name()})};
    } else if (value.has("body")) {
        // The oldest value goes first, so no more than `MOST_KEPT` are held.
        if (kept_.size() == MOST_KEPT) kept_.erase(kept_.begin());
        kept_.push_back(value);
    }
}

}  // namespace ithmoor::soak
