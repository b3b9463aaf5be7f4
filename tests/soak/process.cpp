/*
 * Counts the threads and descriptors in use and finds the next free thread key, so that an earlier
 * state of the process can be compared with a later one.
 */
#include "soak/process.h"

#include <filesystem>
#include <thread>

#include <pthread.h>

#include "host/host.h"

namespace ithmoor::soak {
namespace {

// Listing `/proc/self/fd` opens a descriptor that is counted too, but equally in each count, so
// comparisons hold.
std::ptrdiff_t entries_in(const char* folder) { return std::distance(std::filesystem::directory_iterator(folder), {}); }

std::size_t next_thread_key() {
    pthread_key_t key{};
    pthread_key_create(&key, nullptr);
    pthread_key_delete(key);
    return key;
}

}  // namespace

Resources resources_in_use() {
    return {.threads = entries_in("/proc/self/task"),
            .descriptors = entries_in("/proc/self/fd"),
            .next_thread_key = next_thread_key()};
}

Resources resources_at_start() {
    Resources resources;
    std::thread([&] { resources = resources_in_use(); }).join();
    // The helper thread counted itself and is gone by now.
    --resources.threads;
    return resources;
}

std::string copy_library_into(const net::ScratchFolder& folder) {
    const std::string copy = folder / "libithmoor.so";
    std::filesystem::copy_file(host::shipped_library(), copy);
    return copy;
}

}  // namespace ithmoor::soak
