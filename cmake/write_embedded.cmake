# Run by ithmoor_embed at build time. The digest makes the source change whenever the file does.
file(SHA256 ${FILE} DIGEST)
file(SIZE ${FILE} SIZE)
string(REGEX MATCH "^(.*)::([^:]+)$" _ ${FUNCTION})
set(NAMESPACE ${CMAKE_MATCH_1})
set(NAME ${CMAKE_MATCH_2})
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
file(TOUCH ${OUTPUT})
