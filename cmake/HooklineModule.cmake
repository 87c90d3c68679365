# hookline_module(NAME DIR... DEPS dep...)
# A static library from every .cpp below the given folders. A module whose folders hold no
# source yet is an interface library, so the tree configures while it grows.
function(hookline_module name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  set(sources "")
  foreach(dir IN LISTS ARG_UNPARSED_ARGUMENTS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE hookline_warnings)
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# hookline_tests(NAME DIR [NEEDS_BINARY] DEPS dep...): one GoogleTest executable from the .cpp files of a
# test folder, registered with CTest.
function(hookline_tests name dir)
  cmake_parse_arguments(ARG "NEEDS_BINARY" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock hookline_warnings)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE HOOKLINE_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/fixtures"
    HOOKLINE_BINARY="$<TARGET_FILE:hookline>")
  if(ARG_NEEDS_BINARY)
    add_dependencies(${name} hookline)
  endif()
  # No window and no sound device in tests. One variable per property: a list would be
  # split at its semicolon on the way into the discovered tests. NO_PRETTY_VALUES keeps the
  # names gtest gives (each table names its rows): CMake 3.25 would append the parameter's
  # printed bytes to a named row, and those change from build to build.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       PROPERTIES ENVIRONMENT SDL_VIDEODRIVER=dummy
                                  ENVIRONMENT_MODIFICATION SDL_AUDIODRIVER=set:dummy)
endfunction()
