# The version and commit `hookline --version` prints. The commit is read at every build (not
# only at configure time), so a binary never names a commit older than the one it was built
# from; the header is rewritten only when the text changes, so nothing else rebuilds.
# Packagers building outside a git checkout pass -DHOOKLINE_COMMIT=...
set(HOOKLINE_COMMIT "" CACHE STRING "The commit --version names; empty: asked from git at build time")
set(_version_header "${CMAKE_BINARY_DIR}/generated/app/BuildVersion.h")
add_custom_target(hookline_version
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DOUTPUT=${_version_header}
          -DVERSION=${PROJECT_VERSION} -DCOMMIT=${HOOKLINE_COMMIT} -P ${CMAKE_SOURCE_DIR}/cmake/WriteVersion.cmake
  BYPRODUCTS ${_version_header}
  COMMENT "Reading the commit for --version" VERBATIM)
add_dependencies(hookline_cli hookline_version)
target_include_directories(hookline_cli PRIVATE ${CMAKE_BINARY_DIR}/generated)
