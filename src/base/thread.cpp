#include "base/thread.h"

#include <atomic>
#include <list>
#include <mutex>
#include <system_error>

#include <dlfcn.h>
#include <pthread.h>

#include "base/lasting.h"

namespace ithmoor {
namespace {

/// The default on macOS is only 512 KiB.
constexpr std::size_t STACK_BYTES = std::size_t{2} << 20;
constexpr std::size_t MAX_NAME_BYTES = 15;

constinit std::atomic<int> running_count = 0;

struct Thread {
    std::string name;
    std::unique_ptr<detail::Task> task;
    pthread_t handle{};
    std::atomic<bool> finished = false;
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
    Thread& thread = *static_cast<Thread*>(argument);
    name_this_thread(thread.name);
    try {
        thread.task->run();
    } catch (...) {
        // Escaping would take the game down. Whoever listens sees the task's channels close.
    }
    thread.task.reset();
    // In this order, a count of zero means that every thread is ready to be joined.
    thread.finished = true;
    --running_count;
    return nullptr;
}

/// The threads that have been started and not yet joined.
class Registry {
public:
    ~Registry() { join_finished(); }

    Result<> start(std::string_view name, std::unique_ptr<detail::Task> task) {
        join_finished();
        std::list<Thread> started(1);
        Thread& thread = started.front();
        thread.name = name.substr(0, MAX_NAME_BYTES);
        thread.task = std::move(task);

        pthread_attr_t attributes;
        pthread_attr_init(&attributes);
        pthread_attr_setstacksize(&attributes, STACK_BYTES);
        ++running_count;
        const int error = pthread_create(&thread.handle, &attributes, run_thread, &thread);
        pthread_attr_destroy(&attributes);
        if (error != 0) {
            --running_count;
            return fail("{}", std::generic_category().message(error));
        }

        const std::lock_guard lock(mutex_);
        threads_.splice(threads_.end(), started);
        return {};
    }

    /// Returns how many threads are left.
    std::size_t join_finished() {
        const std::lock_guard lock(mutex_);
        threads_.remove_if([](const Thread& thread) {
            if (!thread.finished) return false;
            pthread_join(thread.handle, nullptr);
            return true;
        });
        return threads_.size();
    }

private:
    std::mutex mutex_;
    std::list<Thread> threads_;
};

Registry& registry() {
    static Lasting<Registry> instance;
    return *instance;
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
