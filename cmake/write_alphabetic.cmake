# Run at build time: writes OUTPUT, the source of alphabetic_ranges(), from PROPERTIES, which is
# the DerivedCoreProperties.txt of the Unicode Character Database.
file(READ ${PROPERTIES} properties)
# A semicolon would split the matches into list items.
string(REPLACE ";" "|" properties "${properties}")
string(REGEX MATCHALL "\n[0-9A-F.]+ *\\| Alphabetic " lines "${properties}")
if(NOT lines)
    message(FATAL_ERROR "${PROPERTIES} lists no Alphabetic characters")
endif()

foreach(line ${lines})
    string(REGEX MATCHALL "[0-9A-F][0-9A-F]+" ends ${line})
    list(GET ends 0 first)
    list(GET ends -1 last)
    string(APPEND ranges "        {0x${first}, 0x${last}},\n")
endforeach()

file(WRITE ${OUTPUT} "\
// Generated from the Unicode Character Database.
#include \"world/unicode.h\"

namespace ithmoor::world::unicode {

std::span<const Range> alphabetic_ranges() {
    static constexpr Range RANGES[] = {
${ranges}    };
    return RANGES;
}

}  // namespace ithmoor::world::unicode
")
