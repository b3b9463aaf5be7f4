set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

add_compile_options(
    -Wall -Wextra -Wpedantic -Wconversion -Wdouble-promotion -Wshadow -Werror
    # Designated initialisers leave fields at their defaults on purpose.
    -Wno-missing-field-initializers
    # Clang's -Wconversion includes this one and GCC's does not; both get the same rules.
    -Wno-sign-conversion
    # The server runs the same rules, so a multiply and an add must never fuse.
    -ffp-contract=off
    # Nothing reads errno after a maths call; this makes a square root one instruction, with the same result.
    -fno-math-errno
    -ffunction-sections -fdata-sections
    -ffile-prefix-map=${PROJECT_SOURCE_DIR}/=)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # One GNU-unique symbol would keep the library mapped for the life of the process.
    add_compile_options(-fno-gnu-unique)
    # GCC 12 warns falsely inside std::string's operator+.
    add_compile_options(-Wno-restrict)
endif()

if(ITHMOOR_SANITIZE)
    add_compile_options(-fsanitize=${ITHMOOR_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${ITHMOOR_SANITIZE})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        # The instrumentation defeats GCC's flow analysis; the release build keeps this warning.
        add_compile_options(-Wno-maybe-uninitialized)
    endif()
endif()

if(ITHMOOR_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
