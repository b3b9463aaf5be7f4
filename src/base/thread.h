#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "base/result.h"

// Every thread of the library starts here. Nobody waits for one, yet the engine unmaps the library when it is done
// with it, so this is the one place that knows whether any of our code is still running.

namespace ithmoor {

namespace detail {

struct Task {
    virtual ~Task() = default;
    virtual void run() = 0;
};

Result<> start_task(std::string_view name, std::unique_ptr<Task> task);

}  // namespace detail

/// Runs `body`, which may be move-only, on a new thread and destroys it there. An exception ends only that thread.
/// Debuggers show the first 15 bytes of `name`; empty leaves the thread unnamed. The error is the system's text.
template <class Body>
[[nodiscard]] Result<> start_thread(std::string_view name, Body body) {
    struct BodyTask final : detail::Task {
        explicit BodyTask(Body&& moved) : body(std::move(moved)) {}
        void run() override { body(); }
        Body body;
    };
    return detail::start_task(name, std::make_unique<BodyTask>(std::move(body)));
}

[[nodiscard]] bool any_thread_running();

/// Makes it safe to unload the library, without waiting: joins the threads that have finished and, if one is still
/// running, pins the library in memory for the rest of the process.
void prepare_threads_for_unload();

}  // namespace ithmoor
