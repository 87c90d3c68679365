# The game as a web page: build/web/index.html with hookline.js, hookline.wasm and
# hookline.data (the resources and fonts), a static folder any web server can host.
set(HOOKLINE_WEB_PAGE_DIR "${CMAKE_SOURCE_DIR}/build/web" CACHE PATH "Where the page is written")
set(HOOKLINE_WEB_FONT_DIR "" CACHE PATH "The fonts the page ships (scripts/web/fonts.sh makes them)")

# The desktop program's main() blocks in its frame loop; the page's returns to the browser.
set_target_properties(hookline PROPERTIES EXCLUDE_FROM_ALL ON)

file(GLOB web_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/app/web/*.cpp)
add_executable(hookline_web ${web_sources})
target_link_libraries(hookline_web PRIVATE hookline_warnings hookline_cli)
set(page "${CMAKE_SOURCE_DIR}/app/web/page")
set(page_files "${page}/hookline-page.js" "${page}/hookline-library.js" "${page}/index.html")
# SHELL: keeps each flag with its path (CMake drops repeated link options otherwise).
set(packed "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/resources@/resources")
if(HOOKLINE_WEB_FONT_DIR)
  list(APPEND packed "SHELL:--preload-file ${HOOKLINE_WEB_FONT_DIR}@/fonts")
endif()
target_link_options(hookline_web PRIVATE
  "SHELL:-sALLOW_MEMORY_GROWTH=1"
  "SHELL:-sINITIAL_MEMORY=67108864"
  "SHELL:-sFORCE_FILESYSTEM=1"
  "SHELL:-sEXPORTED_RUNTIME_METHODS=['FS','ccall','UTF8ToString','addRunDependency','removeRunDependency']"
  "SHELL:-sEXPORTED_FUNCTIONS=['_main','_hookline_page_hidden','_hookline_host_post','_hookline_pref_text','_free']"
  "SHELL:-sMODULARIZE=0"
  "SHELL:-sENVIRONMENT=web"
  "SHELL:-lidbfs.js"
  "SHELL:--pre-js ${page}/hookline-page.js"
  "SHELL:--js-library ${page}/hookline-library.js"
  ${packed})
set_target_properties(hookline_web PROPERTIES
  OUTPUT_NAME hookline
  SUFFIX ".js"
  RUNTIME_OUTPUT_DIRECTORY "${HOOKLINE_WEB_PAGE_DIR}"
  LINK_DEPENDS "${page_files}")
add_custom_command(TARGET hookline_web POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different "${page}/index.html" "${HOOKLINE_WEB_PAGE_DIR}/index.html")
