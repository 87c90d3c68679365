# The libraries of the browser build, in place of the machine's: wasm static libraries built
# from Debian's sources by scripts/web/deps.sh into HOOKLINE_WEB_PREFIX. The targets carry the
# names the desktop build finds, so the modules link the same way on both.
set(HOOKLINE_WEB_PREFIX "" CACHE PATH "The browser build's libraries (scripts/web/deps.sh prints it)")
if(NOT EXISTS "${HOOKLINE_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "HOOKLINE_WEB_PREFIX (\"${HOOKLINE_WEB_PREFIX}\") holds no browser libraries: build with scripts/web.sh build")
endif()

function(hookline_web_library target)
  cmake_parse_arguments(ARG "" "" "LIBS;INCLUDES;DEPS" ${ARGN})
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set(libs "")
  foreach(lib IN LISTS ARG_LIBS)
    list(APPEND libs "${HOOKLINE_WEB_PREFIX}/lib/lib${lib}.a")
  endforeach()
  set(includes "${HOOKLINE_WEB_PREFIX}/include")
  foreach(dir IN LISTS ARG_INCLUDES)
    list(APPEND includes "${HOOKLINE_WEB_PREFIX}/include/${dir}")
  endforeach()
  set_target_properties(${target} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${includes}"
    INTERFACE_LINK_LIBRARIES "${libs};${ARG_DEPS}")
endfunction()

hookline_web_library(hookline_web_zlib LIBS z)
hookline_web_library(PkgConfig::SDL2 LIBS SDL2 INCLUDES SDL2)
hookline_web_library(PkgConfig::SDL2_IMAGE LIBS SDL2_image INCLUDES SDL2 DEPS PkgConfig::SDL2)
hookline_web_library(PkgConfig::SDL2_TTF LIBS SDL2_ttf freetype INCLUDES SDL2 freetype2 DEPS PkgConfig::SDL2 hookline_web_zlib)
hookline_web_library(PkgConfig::SDL2_MIXER LIBS SDL2_mixer INCLUDES SDL2 DEPS PkgConfig::SDL2)
hookline_web_library(SQLite::SQLite3 LIBS sqlite3)
hookline_web_library(box2d::box2d LIBS box2d)
hookline_web_library(nlohmann_json::nlohmann_json)
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)

# The game catches exceptions (bad tables and maps, a failing routine): emscripten turns
# catching off unless asked.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
