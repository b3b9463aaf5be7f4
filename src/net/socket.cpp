/*
 * Wraps non-blocking TCP sockets in calls that wait up to a deadline, and adds a pipe that lets
 * another thread interrupt a wait for input. Reads, writes and connects try the system call first
 * and poll only when it can't finish at once.
 */
#include "net/socket.h"

#include <array>
#include <cerrno>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "base/numeric.h"

namespace ithmoor::net {
namespace {

void switch_on(int socket, int level, int option) {
    const int on = 1;
    setsockopt(socket, level, option, &on, sizeof on);
}

// SIGPIPE would kill the game, and how the process handles signals is not ours to change.
#ifdef __APPLE__
constexpr int SEND_FLAGS = 0;
void silence_sigpipe(int socket) { switch_on(socket, SOL_SOCKET, SO_NOSIGPIPE); }
#else
constexpr int SEND_FLAGS = MSG_NOSIGNAL;
void silence_sigpipe(int /*socket*/) {}
#endif

bool worth_retrying(int error) { return error == EAGAIN || error == EINTR; }

}  // namespace

Result<Wakeup> Wakeup::open() {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) return os_error(errno);
    // Both ends have owners before anything else can fail, so an early return closes them.
    Wakeup wakeup{Descriptor(ends[0]), Descriptor(ends[1])};
    // A non-blocking write end keeps `signal` from waiting on a full pipe, and a non-blocking read
    // end lets `clear` stop on an empty one.
    for (const Descriptor* end : {&wakeup.read_end_, &wakeup.write_end_}) {
        if (auto made = end->make_non_blocking(); !made) return error_of(made);
    }
    return wakeup;
}

void Wakeup::signal() const {
    const char byte = 0;
    // This fails only on a full pipe, which is signalled enough.
    [[maybe_unused]] const ssize_t written = write(write_end_.get(), &byte, 1);
}

void Wakeup::clear() const {
    // A full buffer may mean more to come: 300 waiting bytes take a read of 256 and one of 44,
    // which ends the loop.
    std::array<char, 256> signals{};
    while (read(read_end_.get(), signals.data(), signals.size()) == std::ssize(signals)) continue;
}

Result<Socket> Socket::adopt(Descriptor descriptor) {
    // Has to precede `connect`, which would otherwise wait for as long as the system likes and
    // ignore our timeout.
    if (auto made = descriptor.make_non_blocking(); !made) return error_of(made);
    switch_on(descriptor.get(), IPPROTO_TCP, TCP_NODELAY);
    silence_sigpipe(descriptor.get());
    return Socket(std::move(descriptor));
}

Result<Socket> Socket::connect(const Endpoint& endpoint, Duration timeout) {
    Descriptor descriptor(::socket(endpoint.address().sa_family, SOCK_STREAM, 0));
    if (!descriptor) return os_error(errno);
    auto socket = adopt(std::move(descriptor));
    if (!socket) return socket;

    if (::connect(socket->descriptor(), &endpoint.address(), endpoint.size) == 0) return socket;
    // After EINTR the attempt goes on in the background, just as with EINPROGRESS, so both wait
    // below instead of calling again.
    if (errno != EINPROGRESS && errno != EINTR) return os_error(errno);
    if (!socket->wait_for(POLLOUT, Clock::now() + timeout)) return os_error(ETIMEDOUT);

    // Being writable only says that the attempt is over; SO_ERROR says whether it succeeded.
    int error = 0;
    socklen_t size = sizeof error;
    if (getsockopt(socket->descriptor(), SOL_SOCKET, SO_ERROR, &error, &size) != 0) return os_error(errno);
    if (error != 0) return os_error(error);
    return socket;
}

ReadResult Socket::read(std::span<std::uint8_t> buffer, Duration timeout) const {
    const Clock::time_point deadline = Clock::now() + timeout;
    do {
        // Tried before any wait, so bytes that have already arrived are returned even with a
        // timeout of zero. A count of zero means the peer has finished sending.
        const ssize_t count = recv(descriptor(), buffer.data(), buffer.size(), 0);
        if (count >= 0) return static_cast<std::size_t>(count);
        if (!worth_retrying(errno)) return os_error(errno);
    } while (wait_for(POLLIN, deadline));
    return std::nullopt;
}

Result<> Socket::write_all(std::span<const std::uint8_t> bytes, Duration timeout) const {
    // One deadline covers all the pieces, so slow progress doesn't extend it.
    const Clock::time_point deadline = Clock::now() + timeout;
    while (!bytes.empty()) {
        const ssize_t count = send(descriptor(), bytes.data(), bytes.size(), SEND_FLAGS);
        if (count == 0) return fail("the connection is closed");
        if (count > 0) {
            bytes = bytes.subspan(static_cast<std::size_t>(count));
        } else if (!worth_retrying(errno)) {
            return os_error(errno);
        } else if (!wait_for(POLLOUT, deadline)) {
            return os_error(ETIMEDOUT);
        }
    }
    return {};
}

void Socket::wait_for_input(const Wakeup& wakeup) const {
    constexpr int FOR_EVER = -1;
    std::array<pollfd, 2> watched{
        {{.fd = wakeup.read_end_.get(), .events = POLLIN}, {.fd = descriptor(), .events = POLLIN}}};
    poll(watched.data(), watched.size(), FOR_EVER);
    // Left in the pipe, the bytes would make the next poll return at once. The caller isn't told
    // which of the two woke it.
    if (watched.front().revents != 0) wakeup.clear();
}

void Socket::shut_down() const { shutdown(descriptor(), SHUT_RDWR); }

bool Socket::wait_for(short events, Clock::time_point deadline) const {
    for (Clock::time_point now = Clock::now(); now < deadline; now = Clock::now()) {
        pollfd watched{.fd = descriptor(), .events = events};
        // Rounded up, because 0.4 ms cut to 0 would make the loop spin until the deadline. An
        // interrupted poll comes round again with the time that is left. Errors and hang-ups count
        // as ready too, and the caller's next system call reports them.
        if (poll(&watched, 1, saturate<int>(std::chrono::ceil<Duration>(deadline - now).count())) > 0) return true;
    }
    return false;
}

}  // namespace ithmoor::net
