#pragma once

#include <exception>
#include <list>
#include <string>
#include <string_view>
#include <vector>

#include "host/host.h"
#include "host/object_table.h"

namespace ithmoor::host {

/// What the C interface works on. Its functions get no context, so there is one host at a time.
struct EngineState {
    Options options;
    /// The highest level whose engine classes exist.
    Level level = Level::Core;
    std::list<ClassInfo> classes;
    ObjectId os_singleton = 0;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    /// Thrown by a signal handler, and waiting for the library's frames to be out of the way.
    std::exception_ptr handler_failure;

    [[nodiscard]] ClassInfo* find_class(std::string_view name);

    /// What the library passes back when it registers something.
    [[nodiscard]] void* library_token() { return this; }

    void rethrow_handler_failure();
};

[[nodiscard]] EngineState& engine();

/// Makes this the state that `engine` gives, or null for none.
void set_engine(EngineState* state);

}  // namespace ithmoor::host
