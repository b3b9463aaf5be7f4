// A statically linked libstdc++ sets memory aside for throwing when the heap is full, and never gives it back, so
// every reload of the library would leak it. Only for a library that has a copy of that runtime to itself.

#include "base/thread.h"

namespace __gnu_cxx {
void __freeres() noexcept;
}

namespace ithmoor::engine {
namespace {

/// The lowest priority that is open to us runs last, after the destructors of statics.
[[gnu::destructor(101)]] void release_emergency_exception_pool() {
    if (!any_thread_running()) __gnu_cxx::__freeres();
}

}  // namespace
}  // namespace ithmoor::engine
