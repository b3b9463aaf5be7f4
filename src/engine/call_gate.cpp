/*
 * Keeps the serving thread and the cause of closing, which each guarded call is checked against.
 */
#include "engine/call_gate.h"

#include <pthread.h>

#include "engine/fault.h"

namespace ithmoor::engine {
namespace {

constinit pthread_t main_thread{};
// Null while the gate is open. Only the pointer is kept, so the text must outlive the closure.
constinit const char* closing_cause = nullptr;

}  // namespace

void open_call_gate() {
    main_thread = pthread_self();
    closing_cause = nullptr;
}

void close_call_gate(const char* cause) { closing_cause = cause; }

void require_main_thread() {
    if (!pthread_equal(pthread_self(), main_thread)) throw_fault("called from a thread other than the main one");
}

void pass_call_gate() {
    require_main_thread();
    if (closing_cause) throw_fault(closing_cause);
}

}  // namespace ithmoor::engine
