/*
 * Raises faults as exceptions and writes caught ones to the engine's log.
 */
#include "engine/fault.h"

#include <array>
#include <cstdio>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/abi.h"

namespace ithmoor::engine {
namespace {

const char* cause_of_caught_fault() noexcept {
    try {
        // Rethrows the exception being handled to learn its type. With none in flight, this would
        // terminate the program.
        throw;
    } catch (const std::exception& fault) {
        // The pointer stays valid after this handler ends, because the caller's own `catch` still
        // keeps the exception alive.
        return fault.what();
    } catch (...) {
        return "unknown fault";
    }
}

}  // namespace

void throw_fault(std::string_view cause) { throw std::runtime_error(std::string(cause)); }

void throw_missing(std::string_view what) { throw_fault(fmt::format("the engine does not offer {}", what)); }

void log_caught_fault(std::string_view scope, std::string_view action) noexcept {
    // Allocates nothing, because the fault may be that memory has run out.
    std::array<char, 512> line{};
    // The views need not end in a null, hence the explicit lengths. Text beyond 511 characters is
    // cut off.
    std::snprintf(line.data(), line.size(), "%.*s::%.*s: %s", static_cast<int>(scope.size()), scope.data(),
                  static_cast<int>(action.size()), action.data(), cause_of_caught_fault());
    abi::api.print_error(line.data(), __func__, __FILE__, __LINE__, false);
}

void log_warning(const std::string& text) { abi::api.print_warning(text.c_str(), __func__, __FILE__, __LINE__, false); }

}  // namespace ithmoor::engine
