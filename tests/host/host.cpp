/*
 * Plays the engine for a shared library: it opens the library, hands it engine functions by name,
 * takes it through its levels and makes objects and frames for it. The constructor publishes its
 * state through set_engine, and the free functions here and the callbacks of the library reach
 * that same state through engine(). Loading goes from open over the ascending levels to the
 * re-creation of instances. Unloading goes down again, checks after Core that nothing is still
 * held, and closes. Rules that the library breaks end in require or violation, while a wrong class
 * name or a second open throws std::logic_error.
 */
#include "host/host.h"

#include <ostream>
#include <stdexcept>
#include <thread>

#include <dlfcn.h>

#include "host/engine_state.h"
#include "host/interface.h"
#include "host/raw_value.h"
#include "host/script_call.h"

namespace ithmoor::host {
namespace {

constexpr const char* ENTRY_SYMBOL = "ithmoor_library_init";
constexpr std::uint32_t PROCESS_HASH = 373806689;

// The library calls this with a name and gets a pointer without its signature, which it must cast
// back before calling. Only the name chosen as missing_function gives null; any other name that no
// group contains is a violation.
AnyFunction get_function(const char* name) {
    if (name == engine().options.missing_function) return nullptr;
    for (const auto group :
         {value_functions, container_functions, object_functions, method_bind_functions, registration_functions}) {
        for (const NamedFunction& function : group()) {
            if (function.name == name) return function.function;
        }
    }
    violation("there is no such function in the interface", name);
}

/// Visits the objects that are alive now and still are when their turn comes.
template <class Visit>
void for_each_object(Visit visit) {
    // Ids are walked instead of pointers because a visit may destroy objects that come later in
    // the list.
    for (const ObjectId id : live_objects()) {
        if (ObjectState* const object = find_object(id)) visit(*object);
    }
}

// Needs the classes to be registered again, since it finds the class by the name kept in the
// object. Objects without such a class, or with an instance, are left alone, so a first load
// changes nothing. The callback has to attach the same instance that it returns.
void recreate_instance(ObjectState& object) {
    const ClassInfo* const own_class = engine().find_class(object.own_class_name);
    if (!own_class || object.instance) return;
    const void* const instance = own_class->callbacks.recreate(own_class->data, pointer_to(object.id));
    require(instance == object.instance, "a recreated instance was not attached", own_class->name);
}

// Objects may outlive the library if a script made them or a value still holds them, but even then
// the library may not keep a reference of its own.
void require_nothing_held() {
    if (!engine().classes.empty()) violation("a class is still registered", engine().classes.front().name);
    require_no_lent_values();
    for_each_object([](const ObjectState& object) {
        const bool has_owner = object.made_by_script || !object.holders.expired();
        require(has_owner && object.library_references == 0, "the library leaked an object", object.class_name());
    });
}

// The class is compared by address, so the object must carry this very registration. It must also
// be unclaimed, because the script that asked for it becomes its first owner. A null from the
// callback is a failed creation, which Host::create turns into a null Object.
ObjectState* create_own_object(const ClassInfo& own_class) {
    constexpr CBool notify = true;
    const void* const pointer = own_class.callbacks.create(own_class.data, notify);
    if (!pointer) return nullptr;
    ObjectState& object = object_at(pointer);
    require(object.own_class == &own_class && !object.claimed, "a new object is owned or bare", own_class.name);
    return &object;
}

}  // namespace

std::ostream& operator<<(std::ostream& out, Entry entry) {
    return out << (entry == Entry::Typed ? "Typed" : "Variant");
}

std::string shipped_library() { return ITHMOOR_SHIPPED_LIBRARY; }

// The engine has to be published before load, because the library already calls get_function from
// within its entry function.
Host::Host(Options options) : state_(new EngineState{.options = std::move(options)}) {
    set_engine(state_.get());
    if (state_->options.first_level) load(*state_->options.first_level);
}

// The script's uncounted objects go first, while the library is still loaded, and unload then
// checks for leaks. Whatever is left is destroyed after that. The errors are looked at last, so
// that lines logged during the teardown count too.
Host::~Host() {
    for_each_object([](ObjectState& object) {
        if (object.made_by_script && !object.is_counted) destroy_object(object);
    });
    unload();
    for_each_object(destroy_object);
    if (!state_->errors.empty()) violation("nobody took this error", state_->errors.front());
    set_engine(nullptr);
}

void Host::use_entry(Entry entry) { state_->options.entry = entry; }

Object Host::create(std::string_view class_name) {
    const bool is_own = !find_engine_class(class_name);
    ObjectState* const object = is_own ? create_own_object(class_info(class_name)) : &construct_object(class_name);
    if (!object) return {};
    object->made_by_script = true;
    // An engine object gets no notification from the library, so the flag is set here; init_ref
    // would refuse the object without it. An object of the library's own class must have the flag
    // set by a notification call.
    if (!is_own) object->post_initialised = true;
    return Object(object_value(object->id));
}

Outcome Host::try_call_static_with(std::string_view class_name, std::string_view method,
                                   std::span<const Value> arguments) {
    return call_method(class_info(class_name).method(method), nullptr, arguments);
}

void Host::run_frame(double delta_seconds) {
    // A virtual takes a list of pointers to its arguments. Here `argument` holds the address of
    // the seconds, and `&argument` is the list with that one entry.
    for_each_object([argument = static_cast<const void*>(&delta_seconds)](const ObjectState& node) {
        if (!node.in_tree || !node.own_class) return;
        const ClassInfo::VirtualEntry process = node.own_class->find_virtual("_process", PROCESS_HASH);
        if (process) process(node.instance, &argument, nullptr);
    });
    // An exception from a signal handler was stored by run_handlers and is thrown again only here,
    // after all nodes have had their turn and no library code is on the stack.
    state_->rethrow_handler_failure();
}

// The condition is tested before the clock, so one that already holds returns true without a
// frame, even with a limit of zero. Each frame reports 1/60 s whatever time has really passed: 60
// rounds give the nodes one second, though the sleeps need only add up to 60 ms.
bool Host::run_until(const std::function<bool()>& condition, std::chrono::milliseconds time_limit) {
    const auto deadline = std::chrono::steady_clock::now() + time_limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        run_frame();
    }
    return true;
}

std::vector<std::string> Host::class_names() const {
    std::vector<std::string> names;
    for (const ClassInfo& registered : state_->classes) names.push_back(registered.name);
    return names;
}

const ClassInfo& Host::class_info(std::string_view class_name) const {
    const ClassInfo* const found = state_->find_class(class_name);
    if (!found) throw std::logic_error("no class is registered as " + std::string(class_name));
    return *found;
}

// Taking the lines empties the list, which keeps the destructor from treating them as errors that
// nobody took. Warnings are not checked there.
std::vector<std::string> Host::take_errors() { return std::exchange(state_->errors, {}); }

std::vector<std::string> Host::take_warnings() { return std::exchange(state_->warnings, {}); }

// Starting at Scene skips the callbacks for Core and Servers, yet unload still goes down through
// all three. Instances are re-created last, when the classes that they need have been registered.
void Host::load(Level first_level) {
    require(open(), "the library refused to start");
    for (const Level level : {Level::Core, Level::Servers, Level::Scene}) {
        if (level >= first_level) initialise(level);
    }
    for_each_object(recreate_instance);
}

// Each step lowers initialised_, and the one for Core empties it, which ends the loop. A second
// call finds nothing to do, so the destructor can follow an unload by the caller.
void Host::unload() {
    while (initialised_) deinitialise(*initialised_);
    close();
}

// If the entry function answers zero, the library stays open and library_ stays set, so close must
// come before the next open.
bool Host::open() {
    if (library_) throw std::logic_error("the library is open already");
    library_ = dlopen(state_->options.library.c_str(), RTLD_NOW);
    if (!library_) violation("the library cannot be opened", dlerror());
    using EntryFunction = CBool (*)(AnyFunction(*)(const char*), void* library, Initialisation* record);
    const auto entry = reinterpret_cast<EntryFunction>(dlsym(library_, ENTRY_SYMBOL));
    require(entry, "the library does not export", ENTRY_SYMBOL);

    // Cleared so that pointers from an earlier load cannot pass the check below.
    callbacks_ = {};
    if (!entry(get_function, state_->library_token(), &callbacks_)) return false;
    require(callbacks_.minimum_level == Level::Scene && callbacks_.initialise && callbacks_.deinitialise,
            "the initialisation record is malformed");
    return true;
}

void Host::initialise(Level level) {
    // The level is set before the callback, so engine functions that the library calls from inside
    // it already see the new one.
    state_->level = level;
    initialised_ = level;
    callbacks_.initialise(callbacks_.context, level);
}

// The callback still runs at the level that is being left. Afterwards the level drops by one, from
// Scene to Servers to Core, which relies on their enum values being consecutive.
void Host::deinitialise(Level level) {
    callbacks_.deinitialise(callbacks_.context, level);
    if (level == Level::Core) {
        initialised_.reset();
        require_nothing_held();
    } else {
        initialised_ = state_->level = static_cast<Level>(static_cast<int>(level) - 1);
    }
}

void Host::close() {
    if (library_) dlclose(std::exchange(library_, nullptr));
}

bool Host::is_mapped() const {
    // RTLD_NOLOAD yields a handle only if the library is already loaded. That handle counts as one
    // more opening, so it has to be closed again.
    void* const library = dlopen(state_->options.library.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (library) dlclose(library);
    return library != nullptr;
}

}  // namespace ithmoor::host

// GCC 12's sanitizers guess the bounds of a loaded library's thread-local block from its address. Now and then they
// guess wrongly, and the leak check crashes on reading there. Such blocks are scanned without the guess too.
#if defined(__SANITIZE_ADDRESS__)
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#elif defined(__SANITIZE_THREAD__)
extern "C" [[gnu::visibility("default")]] const char* __tsan_default_options() { return "intercept_tls_get_addr=0"; }
#endif
