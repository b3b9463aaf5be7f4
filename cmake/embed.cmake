# ithmoor_embed(<target> FUNCTION <namespace>::<name> FILE <absolute path>)
# Stores a file in the target's read-only data, aligned to 16 bytes, and defines
#     std::span<const std::uint8_t> <namespace>::<name>();
# which the target declares in a header of its own. The file may be the output of a custom command. The target's
# property EMBEDDED_FILES lists what it stores.
function(ithmoor_embed target)
    cmake_parse_arguments(EMBED "" "FUNCTION;FILE" "" ${ARGN})
    string(MAKE_C_IDENTIFIER ${EMBED_FUNCTION} symbol)
    set(source ${CMAKE_CURRENT_BINARY_DIR}/${symbol}.cpp)
    set(script ${PROJECT_SOURCE_DIR}/cmake/write_embedded.cmake)
    set(template ${PROJECT_SOURCE_DIR}/cmake/embedded.cpp.in)
    add_custom_command(
        OUTPUT ${source}
        COMMAND ${CMAKE_COMMAND} -DFUNCTION=${EMBED_FUNCTION} -DSYMBOL=${symbol} -DFILE=${EMBED_FILE}
                -DTEMPLATE=${template} -DOUTPUT=${source} -P ${script}
        DEPENDS ${EMBED_FILE} ${script} ${template}
        VERBATIM)
    target_sources(${target} PRIVATE ${source})
    set_property(TARGET ${target} APPEND PROPERTY EMBEDDED_FILES ${EMBED_FILE})
endfunction()
