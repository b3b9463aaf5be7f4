/*
 * Holds the pointer to the one current engine state, through which the context-free C functions
 * reach their host.
 */
#include "host/engine_state.h"

#include "host/violation.h"

namespace ithmoor::host {
namespace {

constinit EngineState* current = nullptr;

}  // namespace

ClassInfo* EngineState::find_class(std::string_view name) {
    for (ClassInfo& registered : classes) {
        if (registered.name == name) return &registered;
    }
    return nullptr;
}

void EngineState::rethrow_handler_failure() {
    // The exchange clears the stored failure before throwing, so it surfaces once and not again on
    // the next call.
    if (handler_failure) std::rethrow_exception(std::exchange(handler_failure, nullptr));
}

EngineState& engine() {
    require(current, "the engine was used without a host");
    return *current;
}

void set_engine(EngineState* state) {
    // Clearing is always allowed, but replacing one host by another needs a null in between.
    require(!current || !state, "there can be only one host at a time");
    current = state;
}

}  // namespace ithmoor::host
