/*
 * Closes owned descriptors and sets the flags that the rest of the network code needs on them.
 */
#include "net/descriptor.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace ithmoor::net {

tl::unexpected<std::string> os_error(int number) { return tl::unexpected(std::generic_category().message(number)); }

Descriptor::~Descriptor() {
    // A moved-from descriptor holds -1, so each number is closed once.
    if (number_ >= 0) close(number_);
}

Result<> Descriptor::make_non_blocking() const {
    if (fcntl(number_, F_SETFD, FD_CLOEXEC) != 0 || fcntl(number_, F_SETFL, O_NONBLOCK) != 0) return os_error(errno);
    return {};
}

}  // namespace ithmoor::net
