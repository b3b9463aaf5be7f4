# Read after CMake's own rules for macOS: a library is linked by ld64.lld, with the C++ runtime and the system
# library that the toolchain found.
set(CMAKE_CXX_CREATE_SHARED_LIBRARY
    "${ITHMOOR_CROSS_TOOLS}/link-dylib <LINK_FLAGS> -install_name @rpath/<TARGET_SONAME> -o <TARGET> <OBJECTS> <LINK_LIBRARIES>")
