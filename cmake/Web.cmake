# The game as a web page: build/web/index.html with hookline.js, hookline.wasm and
# hookline.data (the resources and fonts), a static folder any web server can host.
set(HOOKLINE_WEB_PAGE_DIR "${CMAKE_SOURCE_DIR}/build/web" CACHE PATH "Where the page is written")

# The desktop program's main() blocks in its frame loop; the page's returns to the browser.
set_target_properties(hookline PROPERTIES EXCLUDE_FROM_ALL ON)

file(GLOB web_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/app/web/*.cpp)
add_executable(hookline_web ${web_sources})
target_link_libraries(hookline_web PRIVATE hookline_warnings hookline_cli)
set(page "${CMAKE_SOURCE_DIR}/app/web/page")
set(page_files "${page}/hookline-page.js" "${page}/hookline-library.js" "${page}/index.html")

# The fonts the page ships: the system's, cut to the characters of our texts.
# In a resources folder of their own, so that `validate --resources` checks the texts against them.
set(font_dir "${CMAKE_BINARY_DIR}/font-resources/Fonts")
set(fonts "${font_dir}/DejaVuSans.ttf" "${font_dir}/DejaVuSans-Bold.ttf" "${font_dir}/wqy-microhei.ttc")
find_program(HOOKLINE_PYTHON NAMES python3 REQUIRED)
add_custom_command(OUTPUT ${fonts}
  COMMAND ${HOOKLINE_PYTHON} "${CMAKE_SOURCE_DIR}/tools/font_subset.py" "${font_dir}"
  DEPENDS "${CMAKE_SOURCE_DIR}/tools/font_subset.py" "${CMAKE_SOURCE_DIR}/resources/Data/CSV/BrivolCSV - Languages.csv"
  COMMENT "Cutting the fonts to the game's texts")
add_custom_target(hookline_web_fonts DEPENDS ${fonts})
add_dependencies(hookline_web hookline_web_fonts)

# SHELL: keeps each flag with its path (CMake drops repeated link options otherwise).
set(packed "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/resources@/resources" "SHELL:--preload-file ${font_dir}@/resources/Fonts")
target_link_options(hookline_web PRIVATE
  "SHELL:-sALLOW_MEMORY_GROWTH=1"
  "SHELL:-sINITIAL_MEMORY=67108864"
  "SHELL:-sFORCE_FILESYSTEM=1"
  "SHELL:-sEXPORTED_RUNTIME_METHODS=['FS','ccall','UTF8ToString','addRunDependency','removeRunDependency']"
  "SHELL:-sEXPORTED_FUNCTIONS=['_main','_hookline_page_hidden','_hookline_frame_count','_hookline_frame_ms','_hookline_run_frames','_hookline_host_post','_hookline_pref_text','_free']"
  "SHELL:-sMODULARIZE=0"
  "SHELL:-sENVIRONMENT=web"
  "SHELL:--pre-js ${page}/hookline-page.js"
  "SHELL:--js-library ${page}/hookline-library.js"
  ${packed})
set_target_properties(hookline_web PROPERTIES
  OUTPUT_NAME hookline
  SUFFIX ".js"
  RUNTIME_OUTPUT_DIRECTORY "${HOOKLINE_WEB_PAGE_DIR}"
  LINK_DEPENDS "${page_files};${fonts}")
add_custom_command(TARGET hookline_web POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different "${page}/index.html" "${HOOKLINE_WEB_PAGE_DIR}/index.html")
