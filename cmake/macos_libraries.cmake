# The libraries that the macOS file links statically, built for macOS from Debian's source packages into
# ITHMOOR_TARGET_PREFIX, once: a later configuration finds them there. The header-only ones are the host's own,
# seen through a folder that holds nothing else, so that no Linux header reaches the compiler.
set(ITHMOOR_LIBRARY_JOBS 4 CACHE STRING "Jobs with which the macOS libraries are built")

set(prefix ${ITHMOOR_TARGET_PREFIX})
set(sources ${prefix}/sources)
file(MAKE_DIRECTORY ${prefix}/include ${prefix}/lib ${sources})

foreach(folder fmt nlohmann tl tsl)
    if(NOT EXISTS ${prefix}/include/${folder})
        file(CREATE_LINK /usr/include/${folder} ${prefix}/include/${folder} SYMBOLIC)
    endif()
endforeach()

# Leaves in <variable> the folder of the upstream tarball of a Debian source package, unpacked. apt checks what it
# fetches against the signed index; the tarball's digest is compared with the index once more before it is used.
function(unpack_debian_source package variable)
    execute_process(COMMAND apt-get source --download-only ${package} WORKING_DIRECTORY ${sources}
                    OUTPUT_QUIET ERROR_VARIABLE complaints)
    # Debian's own changes may be missing from the mirror; only the upstream tarball is used.
    file(GLOB tarballs ${sources}/${package}_*.orig.tar.*)
    list(FILTER tarballs EXCLUDE REGEX "\\.asc$")
    if(NOT tarballs)
        message(FATAL_ERROR "apt fetched no source of ${package}: ${complaints}")
    endif()
    list(SORT tarballs COMPARE NATURAL ORDER DESCENDING)
    list(GET tarballs 0 tarball)
    cmake_path(GET tarball FILENAME name)
    file(SHA256 ${tarball} digest)
    execute_process(COMMAND apt-cache showsrc ${package} OUTPUT_VARIABLE index COMMAND_ERROR_IS_FATAL ANY)
    if(NOT index MATCHES " ${digest} [0-9]+ ${name}\n")
        message(FATAL_ERROR "${name} is not the file that Debian's index lists")
    endif()

    set(unpacked ${sources}/${package})
    file(REMOVE_RECURSE ${unpacked})
    file(ARCHIVE_EXTRACT INPUT ${tarball} DESTINATION ${unpacked})
    file(GLOB folder LIST_DIRECTORIES true ${unpacked}/*)
    set(${variable} ${folder} PARENT_SCOPE)
    message(STATUS "Building ${name} for macOS")
endfunction()

function(run folder)
    execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${folder} OUTPUT_QUIET ERROR_VARIABLE errors
                    RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "${ARGN} failed in ${folder}:\n${errors}")
    endif()
endfunction()

set(tools ${ITHMOOR_CROSS_TOOLS})

if(NOT EXISTS ${prefix}/lib/libssl.a OR NOT EXISTS ${prefix}/lib/libcrypto.a)
    unpack_debian_source(openssl source)
    # CommonCrypto's headers are not among Zig's, so the random seed comes from getentropy (macOS 10.12 and later).
    run(${source} ./Configure darwin64-x86_64-cc no-shared no-tests no-asm -DOPENSSL_NO_APPLE_CRYPTO_RANDOM
        --prefix=${prefix} --libdir=lib CC=${tools}/cc AR=${tools}/ar RANLIB=${tools}/ranlib)
    run(${source} make -j ${ITHMOOR_LIBRARY_JOBS} build_libs)
    run(${source} make install_dev)
endif()

if(NOT EXISTS ${prefix}/lib/libutf8proc.a)
    unpack_debian_source(utf8proc source)
    run(${source} ${tools}/cc -O2 -DUTF8PROC_STATIC -c utf8proc.c -o utf8proc.o)
    run(${source} ${tools}/ar rcs ${prefix}/lib/libutf8proc.a utf8proc.o)
    file(COPY ${source}/utf8proc.h DESTINATION ${prefix}/include)
endif()

add_library(fmt::fmt-header-only INTERFACE IMPORTED)
set_target_properties(fmt::fmt-header-only PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES ${prefix}/include INTERFACE_COMPILE_DEFINITIONS FMT_HEADER_ONLY=1)
foreach(target nlohmann_json::nlohmann_json tl::expected tsl::robin_map)
    add_library(${target} INTERFACE IMPORTED)
    set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${prefix}/include)
endforeach()
