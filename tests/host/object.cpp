/*
 * Gives scripts their view of an object. The value carries an id, and state() looks the object up
 * again at each use, so a freed object leads to an exception and not to a stale pointer. Calls and
 * signals go through the library's class of the object, while entering and leaving the tree run
 * its virtuals directly.
 */
#include "host/object.h"

#include <ostream>
#include <stdexcept>

#include "host/engine_state.h"
#include "host/script_call.h"

namespace ithmoor::host {
namespace {

constexpr std::uint32_t NO_PARAMETERS_HASH = 3218959716;

// Does nothing for an object without a class of the library, or when the class lacks this virtual.
// The two nulls stand for no arguments and no result.
void run_virtual(const ObjectState& node, std::string_view name) {
    if (!node.own_class) return;
    const ClassInfo::VirtualEntry entry = node.own_class->find_virtual(name, NO_PARAMETERS_HASH);
    if (entry) entry(node.instance, nullptr, nullptr);
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const Emission& emission) {
    return out << emission.signal << Value(emission.arguments);
}

std::vector<std::string> SignalLog::names() const {
    std::vector<std::string> names;
    for (const Emission& emission : all()) names.push_back(emission.signal);
    return names;
}

std::vector<Array> SignalLog::of(std::string_view signal) const {
    std::vector<Array> arguments;
    for (const Emission& emission : all()) {
        if (emission.signal == signal) arguments.push_back(emission.arguments);
    }
    return arguments;
}

Object::Object() : Value(object_value(0)) {}

Object::Object(Value value) : Value(std::move(value)) { expect(Type::Object); }

Outcome Object::try_call_with(std::string_view method, std::span<const Value> arguments) const {
    return call_method(own_class().method(method), instance(), arguments);
}

void Object::connect(std::string_view signal, std::function<void(std::span<const Value>)> handler) const {
    // The name is taken from the class's declaration; run_handlers compares it with the emitted
    // signal's name.
    state().connections.push_back({own_class().signal(signal).name, std::move(handler)});
}

SignalLog Object::record_signals() const {
    SignalLog log;
    for (const SignalInfo& signal : own_class().signals) {
        // The captured log shares its record with the returned one, so later emissions appear in
        // both. The arguments are copied because the span refers to a buffer in emit_signal that
        // ends with the emission.
        connect(signal.name, [log, name = signal.name](std::span<const Value> arguments) {
            log.emissions_->push_back({name, Array(arguments.begin(), arguments.end())});
        });
    }
    return log;
}

// The flag is set before the virtuals run, so they find the object in the tree. Each step looks
// the object up again: if `_enter_tree` frees it, the step for `_ready` throws.
void Object::add_to_tree() const {
    if (!state().is_class("Node") || state().in_tree) throw std::logic_error(text() + " cannot enter the tree");
    state().in_tree = true;
    run_virtual(state(), "_enter_tree");
    run_virtual(state(), "_ready");
}

void Object::remove_from_tree() const {
    // The flag is cleared first, so a repeated call, even from inside `_exit_tree`, does not run
    // the virtual twice.
    if (std::exchange(state().in_tree, false)) run_virtual(state(), "_exit_tree");
}

void Object::free() const {
    if (state().is_counted) throw std::logic_error(text() + " is freed by dropping its last reference");
    // Leaving the tree comes first, while the instance that `_exit_tree` needs still exists.
    remove_from_tree();
    destroy_object(state());
}

// Asks find_object directly, because state() would throw for the freed object that this is meant
// to detect.
bool Object::is_alive() const { return find_object(object_id_of(*this)) != nullptr; }
std::string Object::class_name() const { return std::string(state().class_name()); }
std::int64_t Object::reference_count() const { return state().reference_count(); }
// The reference points into the object's state and ends with the object.
const Mesh& Object::mesh() const { return std::get<Mesh>(state().scene_data); }
const Skin& Object::skin() const { return std::get<Skin>(state().scene_data); }
const Skeleton& Object::skeleton() const { return std::get<Skeleton>(state().scene_data); }
void* Object::instance() const { return state().instance; }

ObjectState& Object::state() const {
    ObjectState* const object = find_object(object_id_of(*this));
    if (!object) throw std::logic_error(text() + " was used");
    return *object;
}

const ClassInfo& Object::own_class() const {
    if (!state().own_class) throw std::logic_error(text() + " has no class of the library");
    return *state().own_class;
}

}  // namespace ithmoor::host
