#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>

#include "base/result.h"
#include "net/address.h"
#include "net/descriptor.h"
#include "net/options.h"

namespace ithmoor::net {

/// How many bytes a read gave: 0 at the end of the stream, none when nothing came in time.
using ReadResult = Result<std::optional<std::size_t>>;

/// Lets another thread end a wait on a socket.
class Wakeup {
public:
    [[nodiscard]] static Result<Wakeup> open();

    /// Never blocks. A signal with nobody waiting ends the next wait.
    void signal() const;

private:
    friend class Socket;

    Wakeup(Descriptor read_end, Descriptor write_end)
        : read_end_(std::move(read_end)), write_end_(std::move(write_end)) {}

    void clear() const;

    Descriptor read_end_;
    Descriptor write_end_;
};

/// A TCP connection that sends without delay and never raises SIGPIPE. Every call says how long it may wait, and zero
/// means not at all. Errors are the system's texts.
class Socket {
public:
    [[nodiscard]] static Result<Socket> connect(const Endpoint& endpoint, Duration timeout);

    /// Takes over a TCP socket that was just made or accepted.
    [[nodiscard]] static Result<Socket> adopt(Descriptor descriptor);

    [[nodiscard]] ReadResult read(std::span<std::uint8_t> buffer, Duration timeout) const;
    [[nodiscard]] Result<> write_all(std::span<const std::uint8_t> bytes, Duration timeout) const;

    /// False when the deadline came before any of the `poll` events.
    [[nodiscard]] bool wait_for(short events, Clock::time_point deadline) const;

    /// Sleeps until there is something to read, the connection ends, or `wakeup` is signalled.
    void wait_for_input(const Wakeup& wakeup) const;

    void shut_down() const;

    [[nodiscard]] int descriptor() const { return descriptor_.get(); }

private:
    explicit Socket(Descriptor descriptor) : descriptor_(std::move(descriptor)) {}

    Descriptor descriptor_;
};

}  // namespace ithmoor::net
