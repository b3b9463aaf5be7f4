// Every connection of the library begins with a look-up, and the program's definition of a function comes before the
// system's. So no random text, whichever way it takes, gets as far as a name server or another machine.

#include <string_view>

#include <dlfcn.h>
#include <netdb.h>

#include "host/violation.h"

extern "C" [[gnu::visibility("default")]] int getaddrinfo(const char* name, const char* service, const addrinfo* hints,
                                                          addrinfo** found) {
    ithmoor::host::require(std::string_view(name) == "127.0.0.1", "the soak was about to leave loopback for", name);
    return reinterpret_cast<decltype(&getaddrinfo)>(dlsym(RTLD_NEXT, "getaddrinfo"))(name, service, hints, found);
}
