/*
 * Plays the entries of STEPS in table order on one Visit, printing each result; the first
 * exception ends the run with status 1.
 */
#include <cstdio>
#include <exception>
#include <string>

#include <fmt/format.h>

#include "visit/visit.h"

int main(int count, char** arguments) {
    if (count != 3) {
        fmt::print(stderr, "usage: visit <library> <picture.png>\n");
        return 2;
    }
    ithmoor::visit::Visit visit(arguments[1], arguments[2]);
    for (const auto& [name, play] : ithmoor::visit::STEPS) {
        try {
            fmt::print("{:<10} {}\n", name, (visit.*play)());
            // Output already printed survives even if a later step crashes the process.
            std::fflush(stdout);
        } catch (const std::exception& failure) {
            fmt::print(stderr, "{:<10} FAILED: {}\n", name, failure.what());
            return 1;
        }
    }
}
