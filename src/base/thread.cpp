#include "base/thread.h"

#include <atomic>
#include <mutex>
#include <system_error>
#include <tuple>
#include <vector>

#include <dlfcn.h>
#include <pthread.h>

namespace ithmoor {
namespace {

/// The default on macOS is only 512 KiB.
constexpr std::size_t STACK_BYTES = std::size_t{2} << 20;
constexpr std::size_t MAX_NAME_BYTES = 15;

constinit std::atomic<int> running_count = 0;

using Flag = std::shared_ptr<std::atomic<bool>>;

/// All that a new thread owns.
struct Launch {
    std::string name;
    std::unique_ptr<detail::Task> task;
    Flag finished;
};

void name_this_thread(const std::string& name) {
    if (name.empty()) return;
#ifdef __APPLE__
    pthread_setname_np(name.c_str());
#else
    pthread_setname_np(pthread_self(), name.c_str());
#endif
}

void* run_thread(void* argument) {
    const std::unique_ptr<Launch> launch(static_cast<Launch*>(argument));
    name_this_thread(launch->name);
    try {
        launch->task->run();
    } catch (...) {
        // Escaping would take the game down. Whoever listens sees the task's channels close.
    }
    launch->task.reset();
    // In this order, a count of zero means that every thread is ready to be joined.
    *launch->finished = true;
    --running_count;
    return nullptr;
}

Result<pthread_t> create_thread(std::unique_ptr<Launch> launch) {
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, STACK_BYTES);
    pthread_t handle{};
    ++running_count;
    const int error = pthread_create(&handle, &attributes, run_thread, launch.get());
    pthread_attr_destroy(&attributes);
    if (error != 0) {
        --running_count;
        return fail("{}", std::generic_category().message(error));
    }
    std::ignore = launch.release();
    return handle;
}

/// The threads that have been started and not yet joined. They never touch it, so it may be destroyed under them.
class Registry {
public:
    /// A thread can still be running only when the process exits.
    ~Registry() {
        join_finished();
        for (const Thread& thread : threads_) pthread_detach(thread.handle);
    }

    Result<> start(std::string_view name, std::unique_ptr<detail::Task> task) {
        join_finished();
        const Flag finished = std::make_shared<std::atomic<bool>>(false);
        const std::lock_guard lock(mutex_);
        // Nothing may throw once the thread runs, or it would go unrecorded.
        threads_.reserve(threads_.size() + 1);
        const auto handle = create_thread(
            std::make_unique<Launch>(Launch{std::string(name.substr(0, MAX_NAME_BYTES)), std::move(task), finished}));
        if (!handle) return error_of(handle);
        threads_.push_back({*handle, finished});
        return {};
    }

    /// Returns how many threads are left.
    std::size_t join_finished() {
        const std::lock_guard lock(mutex_);
        std::erase_if(threads_, [](const Thread& thread) {
            if (!*thread.finished) return false;
            pthread_join(thread.handle, nullptr);
            return true;
        });
        return threads_.size();
    }

private:
    struct Thread {
        pthread_t handle;
        Flag finished;
    };

    std::mutex mutex_;
    std::vector<Thread> threads_;
};

Registry& registry() {
    static Registry instance;
    return instance;
}

void pin_library() {
    Dl_info library{};
    if (dladdr(&running_count, &library) == 0) return;
    // The handle is never closed.
    dlopen(library.dli_fname, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace

Result<> detail::start_task(std::string_view name, std::unique_ptr<Task> task) {
    return registry().start(name, std::move(task));
}

bool any_thread_running() { return running_count > 0; }

void prepare_threads_for_unload() {
    if (registry().join_finished() > 0) pin_library();
}

}  // namespace ithmoor
