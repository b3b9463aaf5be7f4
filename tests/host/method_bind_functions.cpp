/*
 * Answers the library's requests for engine methods and carries out the calls. A method is looked
 * up by class, name and hash, and the pointer to its table entry then comes back with each call,
 * either with typed arguments or, for emit_signal, with Variants. The functions on ObjectState
 * count the library's references and enforce an order: the post-initialise notification, then
 * init_ref, then reference and unreference. An emission is checked against the signal's
 * declaration before any handler runs.
 */
#include <algorithm>
#include <array>

#include "host/engine_method.h"
#include "host/engine_state.h"

namespace ithmoor::host {
namespace {

// Sizes the argument buffer of emit_signal. A signal that declares more parameters makes at()
// throw there.
constexpr std::size_t MAX_SIGNAL_ARGUMENTS = 8;

// Accepts one kind of notification, once per object. The flag that it sets is what init_ref asks
// for, so a library that takes a new object without notifying it is caught there.
void notification(ObjectState& object, std::int64_t what, bool reversed) {
    require(what == 0 && !reversed && !object.post_initialised, "an object takes one post-initialise notification");
    object.post_initialised = true;
}

bool is_class(ObjectState& object, const std::string& name) { return object.is_class(name); }

// Claiming marks that the object has had a first owner. From then on reference is allowed, and
// destroy insists that no references are left.
bool init_ref(ObjectState& object) {
    require(object.post_initialised, "an object was taken before its post-initialisation");
    object.claimed = true;
    ++object.library_references;
    return true;
}

bool reference(ObjectState& object) {
    require(object.claimed, "an object's first owner must call init_ref");
    ++object.library_references;
    return true;
}

// The object is not destroyed here. True says that neither the library nor anyone else holds a
// reference, which is the state in which destroy accepts a claimed object.
bool unreference(ObjectState& object) {
    require(object.library_references > 0, "the library let go of a reference that it did not hold");
    --object.library_references;
    return object.reference_count() == 0;
}

std::int64_t get_reference_count(ObjectState& object) { return object.reference_count(); }

bool has_feature(ObjectState& /*os*/, const std::string& tag) {
    const std::vector<std::string>& features = engine().options.features;
    return std::find(features.begin(), features.end(), tag) != features.end();
}

// The null entry marks emit_signal as callable with Variants only; ptrcall refuses it.
constexpr std::array<EngineMethod, 8> CORE_METHODS{{
    {"Object", "emit_signal", 4047867050, nullptr},
    {"Object", "notification", 4023243586, unpacked<notification>},
    {"Object", "is_class", 3927539163, unpacked<is_class>},
    {"RefCounted", "init_ref", 2240911060, unpacked<init_ref>},
    {"RefCounted", "reference", 2240911060, unpacked<reference>},
    {"RefCounted", "unreference", 2240911060, unpacked<unreference>},
    {"RefCounted", "get_reference_count", 3905245786, unpacked<get_reference_count>},
    {"OS", "has_feature", 3927539163, unpacked<has_feature>},
}};

// The class must be the one under which the table lists the method, as base classes are not
// searched. A name that fits with another hash is refused as well, so a mismatched signature shows
// at the lookup and not in a later call. The result points into the tables, and callers pass it
// back as the method.
const EngineMethod* get_method_bind(const void* class_name, const void* method_name, std::int64_t hash) {
    const std::string& owner = content_at<StringName>(class_name).text;
    const std::string& name = content_at<StringName>(method_name).text;
    require(find_engine_class(owner), "there is no such class at this level", owner);
    for (const auto methods : {std::span<const EngineMethod>(CORE_METHODS), scene_methods()}) {
        for (const EngineMethod& method : methods) {
            if (method.class_name == owner && method.name == name && method.hash == hash) return &method;
        }
    }
    violation("there is no engine method with this name and hash", name);
}

void ptrcall(const EngineMethod* method, void* pointer, Arguments arguments, void* result) {
    require(method && method->call, "this method bind has no typed entry");
    ObjectState& object = object_at(pointer);
    require(object.is_class(method->class_name), "a method was called on an object of another class", method->name);
    method->call(object, arguments, result);
}

const SignalInfo& declared_signal(const ObjectState& object, const Value& name) {
    require(object.own_class && name.type() == Type::StringName, "a signal needs an own class and a StringName");
    for (const SignalInfo& signal : object.own_class->signals) {
        if (signal.name == name.as<StringName>().text) return signal;
    }
    violation("an undeclared signal was emitted", name.text());
}

void run_handlers(ObjectState& object, std::string_view signal, std::span<const Value> arguments) {
    // A handler may free the object, or connect further handlers, which then wait for the next emission.
    const std::shared_ptr<ObjectState> keep_alive = object.shared_from_this();
    // The count is fixed before the first handler runs. If the first of two handlers connects a
    // third, only indices 0 and 1 are visited in this emission.
    const std::size_t count = object.connections.size();
    for (std::size_t index = 0; index < count; ++index) {
        try {
            if (object.connections[index].signal == signal) object.connections[index].handler(arguments);
        } catch (...) {
            // The library's code is on the stack here, so the exception is stored for the host to
            // throw later. The remaining handlers still run, and a later failure replaces an
            // earlier one.
            engine().handler_failure = std::current_exception();
        }
    }
}

// The first Variant is the signal's name and the rest are its arguments. A count of 3 therefore
// needs two declared parameters, and variants[1] and variants[2] land in arguments[0] and
// arguments[1].
void emit_signal(const EngineMethod* method, void* pointer, Arguments variants, std::int64_t count, void* raw_result,
                 CallStatus* status) {
    require(method && method->name == "emit_signal" && count > 0 && status, "only emit_signal is called with Variants");
    ObjectState& object = object_at(pointer);
    const SignalInfo& signal = declared_signal(object, variant_at(variants[0]));
    require(count - 1 == std::ssize(signal.parameters), "a signal was emitted with a wrong count", signal.name);

    std::array<Value, MAX_SIGNAL_ARGUMENTS> arguments;
    for (std::size_t index = 0; index < signal.parameters.size(); ++index) {
        const Type declared = signal.parameters[index].type;
        const Value& argument = arguments.at(index) = variant_at(variants[index + 1]);
        // A parameter declared as Nil takes a value of any type; otherwise the types must be
        // equal, without conversion.
        require(declared == Type::Nil || argument.type() == declared, "a signal has a wrong argument", signal.name);
    }
    // Only the filled part of the buffer is passed on, so handlers see as many arguments as the
    // signal declares.
    run_handlers(object, signal.name, std::span(arguments).first(signal.parameters.size()));
    lend_raw(Type::Nil, raw_result, 0);
    *status = {};
}

}  // namespace

std::vector<NamedFunction> method_bind_functions() {
    return {
        {"classdb_get_method_bind", get_method_bind},
        {"object_method_bind_ptrcall", ptrcall},
        {"object_method_bind_call", emit_signal},
    };
}

}  // namespace ithmoor::host
