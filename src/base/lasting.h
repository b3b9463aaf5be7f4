#pragma once

#include <utility>

#include "base/thread.h"

namespace ithmoor {

/// A static that background threads use: `static const Lasting<Kit> kit{read_kit()};`
///
/// The process may exit under a running thread, and then the value is never destroyed. With no thread running it is
/// released like any other static, so that unloading the library leaks nothing.
template <class T>
class Lasting {
public:
    template <class... Args>
    explicit Lasting(Args&&... args) : value_(std::forward<Args>(args)...) {}

    Lasting(const Lasting&) = delete;
    Lasting& operator=(const Lasting&) = delete;

    ~Lasting() {
        if (!any_thread_running()) value_.~T();
    }

    T& operator*() { return value_; }
    const T& operator*() const { return value_; }
    T* operator->() { return &value_; }
    const T* operator->() const { return &value_; }

private:
    union {
        T value_;
    };
};

}  // namespace ithmoor
