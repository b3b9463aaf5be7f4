# Players have none of these installed, so each is header-only or linked statically.
if(CMAKE_CROSSCOMPILING AND APPLE)
    include(cmake/macos_libraries.cmake)
else()
    find_package(fmt REQUIRED)
    find_package(nlohmann_json REQUIRED)
    find_package(tl-expected REQUIRED)
    find_package(tsl-robin-map REQUIRED)
endif()
set(OPENSSL_USE_STATIC_LIBS ON)
find_package(Threads REQUIRED)
find_package(OpenSSL 3 REQUIRED)

find_path(UTF8PROC_INCLUDE_DIR utf8proc.h REQUIRED)
find_library(UTF8PROC_ARCHIVE libutf8proc.a REQUIRED)
add_library(utf8proc::utf8proc STATIC IMPORTED)
set_target_properties(utf8proc::utf8proc PROPERTIES
    IMPORTED_LOCATION ${UTF8PROC_ARCHIVE}
    INTERFACE_INCLUDE_DIRECTORIES ${UTF8PROC_INCLUDE_DIR}
    INTERFACE_COMPILE_DEFINITIONS UTF8PROC_STATIC)

if(ITHMOOR_DEVELOPER)
    find_package(GTest REQUIRED)
    find_package(benchmark REQUIRED)
endif()
