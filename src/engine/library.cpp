#include "engine/library.h"

#include <list>

#include "base/thread.h"
#include "engine/scene.h"

namespace ithmoor::engine {
namespace {

using abi::Level;

/// Why this engine's vectors and Variants are not laid out as ours are; null when they are.
const char* precision_mismatch() {
    const bool is_single = engine_has_feature("single");
    const bool is_double = engine_has_feature("double");
    if (is_single == is_double) return "the engine's precision is unknown, but the library needs single precision";
    return is_double ? "the engine uses double precision, but the library needs single precision" : nullptr;
}

/// A library may be initialised again without having been unmapped, so Core's de-initialisation resets all of this.
class Library {
public:
    Library() = default;
    Library(void* handle, std::span<const ScriptClass> classes) : handle_(handle), classes_(classes) {}

    void initialise(Level level) {
        // A reload starts at Scene.
        if ((level == Level::Core || level == Level::Scene) && !core_initialised()) initialise_core();
        if (level == Level::Scene) initialise_scene();
    }

    void deinitialise(Level level) {
        if (!core_initialised()) return;
        registered_->remove_if([level](const RegisteredClass& registered) { return registered.level() == level; });
        if (level == Level::Scene) forget_scene_classes();
        if (level == Level::Core) deinitialise_core();
    }

private:
    [[nodiscard]] bool core_initialised() const { return registered_ != nullptr; }

    void initialise_core() {
        registered_ = new std::list<RegisteredClass>;
        open_call_gate();
        look_up_core_classes();
        register_classes(Level::Core);
    }

    void initialise_scene() {
        if (const char* const mismatch = precision_mismatch()) {
            // The Core classes stay registered, but a call of theirs would corrupt memory.
            close_call_gate(mismatch);
            throw_fault(mismatch);
        }
        look_up_scene_classes();
        register_classes(Level::Scene);
    }

    void deinitialise_core() {
        delete std::exchange(registered_, nullptr);
        release_constants();
        prepare_threads_for_unload();
    }

    void register_classes(Level level) {
        for (const ScriptClass& script_class : classes_) {
            if (script_class.level == level) script_class.bind(registered_->emplace_back(handle_, script_class));
        }
    }

    void* handle_ = nullptr;
    std::span<const ScriptClass> classes_;
    /// A bare pointer, so that a process that exits without de-initialising us makes no call into a dead engine.
    std::list<RegisteredClass>* registered_ = nullptr;
};

constinit Library this_library;

void initialise(void* context, Level level) noexcept {
    try {
        static_cast<Library*>(context)->initialise(level);
    } catch (...) {
        log_caught_fault("library", "initialise");
    }
}

void deinitialise(void* context, Level level) noexcept {
    try {
        static_cast<Library*>(context)->deinitialise(level);
    } catch (...) {
        log_caught_fault("library", "deinitialise");
    }
}

}  // namespace

bool start_library(abi::GetFunction get_function, void* library, abi::Initialisation* record,
                   std::span<const ScriptClass> classes) noexcept {
    if (!get_function || !record) return false;
    try {
        abi::load_api(get_function);
    } catch (...) {
        return false;
    }
    this_library = Library(library, classes);
    *record = {
        .minimum_level = Level::Scene,
        .context = &this_library,
        .initialise = initialise,
        .deinitialise = deinitialise,
    };
    return true;
}

}  // namespace ithmoor::engine
