// Draws characters and their parts to PNG sheets: portrait <folder> [subject ...]

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#include <fmt/format.h>

#include "portrait/subjects/subjects.h"

namespace {

using namespace ithmoor::portrait;

struct Subject {
    std::string_view name;
    void (*draw)(const Publish&);
};

// This table serves the check of the arguments, the usage text and the drawing, so a new subject
// needs only an entry here.
constexpr Subject SUBJECTS[] = {
    {"primitives", draw_primitives}, {"anatomy", draw_anatomy},   {"kit", draw_kit}, {"cast", draw_cast},
    {"poses", draw_poses},           {"garments", draw_garments},
};

bool is_subject(std::string_view name) {
    return std::any_of(std::begin(SUBJECTS), std::end(SUBJECTS),
                       [&](const Subject& subject) { return subject.name == name; });
}

int show_usage() {
    fmt::print(stderr, "usage: portrait <folder> [subject ...]\nsubjects, by default all:");
    for (const Subject& subject : SUBJECTS) fmt::print(stderr, " {}", subject.name);
    fmt::print(stderr, "\n");
    return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    // Anything with a leading dash, such as --help, gets the usage text and a failing status, and
    // so can't be taken for a folder.
    if (argc < 2 || argv[1][0] == '-') return show_usage();
    const std::filesystem::path folder = argv[1];
    const std::vector<std::string_view> wanted(argv + 2, argv + argc);
    // Names are checked before anything is written, so a misspelt one leaves no folder behind. An
    // empty list passes, and later means every subject.
    if (!std::all_of(wanted.begin(), wanted.end(), is_subject)) return show_usage();

    // The error code keeps this call from throwing on a failure, which then shows when the sheets
    // are written.
    std::error_code reported_when_writing;
    std::filesystem::create_directories(folder, reported_when_writing);

    int status = EXIT_SUCCESS;
    // A sheet that can't be written is reported and the rest still go ahead, but the exit status
    // stays a failure.
    const Publish publish = [&](std::string_view name, const Sheet& sheet) {
        const std::string path = folder / fmt::format("{}.png", name);
        if (const auto written = sheet.image().write_png(path)) {
            fmt::print("{}\n", path);
        } else {
            fmt::print(stderr, "{}\n", written.error());
            status = EXIT_FAILURE;
        }
    };
    // Looping over the table rather than the arguments draws a subject once even if it is named
    // twice, and in the table's order.
    for (const Subject& subject : SUBJECTS) {
        if (wanted.empty() || std::find(wanted.begin(), wanted.end(), subject.name) != wanted.end())
            subject.draw(publish);
    }
    return status;
}
