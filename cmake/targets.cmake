include(GoogleTest)

# ithmoor_library(<name> SOURCES ... [USES ...] [PRIVATELY_USES ...])
# A static library, known to others as ithmoor::<name>. Its headers are included by their path
# below the top folder that it lies in: "base/result.h" for src/, "host/host.h" for tests/.
function(ithmoor_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;USES;PRIVATELY_USES" ${ARGN})
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REGEX MATCH "^[^/]+" top_folder ${folder})
    add_library(ithmoor_${name} STATIC ${ARG_SOURCES})
    add_library(ithmoor::${name} ALIAS ithmoor_${name})
    target_include_directories(ithmoor_${name} PUBLIC ${PROJECT_SOURCE_DIR}/${top_folder})
    target_link_libraries(ithmoor_${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_PRIVATELY_USES})
endfunction()

# ithmoor_test(<name> [THREADED] SOURCES ... USES ...)
# The GoogleTest program <name>_test. A THREADED one also runs under ThreadSanitizer.
function(ithmoor_test name)
    cmake_parse_arguments(ARG "THREADED" "" "SOURCES;USES" ${ARGN})
    add_executable(${name}_test ${ARG_SOURCES})
    target_include_directories(${name}_test PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name}_test PRIVATE ${ARG_USES} GTest::gmock GTest::gtest_main)
    # A test's own code takes far longer to optimise than to run.
    target_compile_options(${name}_test PRIVATE -O0)
    set(label serial)
    if(ARG_THREADED)
        set(label threaded)
        add_dependencies(threaded_tests ${name}_test)
    endif()
    gtest_discover_tests(${name}_test TEST_PREFIX ${name}. NO_PRETTY_VALUES DISCOVERY_MODE PRE_TEST
                         DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${label} TIMEOUT 300)
endfunction()

# ithmoor_fuzzer(<name> USES ...)
# The fuzz target in <name>.cpp. With libFuzzer its test explores for a bounded time from
# corpus/<name>/; in every other build it replays that corpus.
function(ithmoor_fuzzer name)
    cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
    set(corpus ${CMAKE_CURRENT_SOURCE_DIR}/corpus/${name})
    add_executable(${name}_fuzz ${name}.cpp)
    target_link_libraries(${name}_fuzz PRIVATE ${ARG_USES})
    add_dependencies(fuzzers ${name}_fuzz)
    if(ITHMOOR_FUZZ)
        set(findings ${CMAKE_CURRENT_BINARY_DIR}/${name})
        file(MAKE_DIRECTORY ${findings})
        target_link_options(${name}_fuzz PRIVATE -fsanitize=fuzzer)
        add_test(NAME fuzz.${name} COMMAND ${name}_fuzz -max_total_time=15 ${findings} ${corpus})
    else()
        target_link_libraries(${name}_fuzz PRIVATE ithmoor::fuzz_replay)
        add_test(NAME fuzz.${name} COMMAND ${name}_fuzz ${corpus})
    endif()
    set_tests_properties(fuzz.${name} PROPERTIES LABELS fuzz TIMEOUT 300)
endfunction()

# ithmoor_benchmark(<name> SOURCES ... USES ...)
# The Google Benchmark program <name>_bench, built only as part of the target "benchmarks".
function(ithmoor_benchmark name)
    cmake_parse_arguments(ARG "" "" "SOURCES;USES" ${ARGN})
    add_executable(${name}_bench EXCLUDE_FROM_ALL ${ARG_SOURCES})
    target_link_libraries(${name}_bench PRIVATE ${ARG_USES} benchmark::benchmark_main)
    add_dependencies(benchmarks ${name}_bench)
endfunction()
