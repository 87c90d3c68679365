# Installing the game (cmake --install) and packaging it as a .deb (cpack -G DEB).
#
# The layout is the one the game searches (engine/resources/ResourceSearch.h): the program in
# bin/, its resources in share/hookline/ beside it, so any prefix works and the installed tree
# can be moved whole. The fonts go with the resources: an installed game never depends on
# where the system keeps its fonts.
include(GNUInstallDirs)

set(HOOKLINE_APP_ID "io.github.hookline.Hookline")
set(HOOKLINE_HOMEPAGE "https://github.com/hookline/hookline" CACHE STRING "The project's page, named in the AppStream metainfo")
set(HOOKLINE_SCREENSHOTS_URL "${HOOKLINE_HOMEPAGE}/raw/main/docs/images" CACHE STRING
    "Where the metainfo's screenshots (docs/images/readme-*.png) are published")
set(HOOKLINE_FONT_FILES
    /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
    /usr/share/fonts/truetype/wqy/wqy-microhei.ttc
    CACHE STRING "The font files shipped in share/hookline/Fonts (engine/render/FontLibrary.h names them)")
set(HOOKLINE_FONT_LICENSES
    /usr/share/doc/fonts-dejavu-core/copyright
    /usr/share/doc/fonts-wqy-microhei/copyright)

if(NOT CMAKE_INSTALL_BINDIR STREQUAL "bin" OR NOT CMAKE_INSTALL_DATADIR STREQUAL "share")
  message(WARNING "the game looks for its resources in ../share/hookline next to its program: "
                  "CMAKE_INSTALL_BINDIR=${CMAKE_INSTALL_BINDIR} and CMAKE_INSTALL_DATADIR=${CMAKE_INSTALL_DATADIR} "
                  "break that; set HOOKLINE_RESOURCES for such an installation")
endif()

set(_share "${CMAKE_INSTALL_DATADIR}/hookline")
install(TARGETS hookline RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/resources/ DESTINATION ${_share} PATTERN ".git*" EXCLUDE)

foreach(font IN LISTS HOOKLINE_FONT_FILES)
  if(EXISTS "${font}")
    install(FILES "${font}" DESTINATION ${_share}/Fonts)
  else()
    message(WARNING "${font} is missing, so the installed game will fall back to the system's fonts "
                    "(scripts/setup.sh installs the font packages)")
  endif()
endforeach()
foreach(license IN LISTS HOOKLINE_FONT_LICENSES)
  get_filename_component(_package "${license}" DIRECTORY)
  get_filename_component(_package "${_package}" NAME)
  if(EXISTS "${license}")
    install(FILES "${license}" DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/hookline/fonts RENAME ${_package}.copyright)
  endif()
endforeach()

# The desktop's entries: the launcher, its icon at every size, the software centre's page.
set(_packaging "${CMAKE_SOURCE_DIR}/packaging")
install(FILES ${_packaging}/${HOOKLINE_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size 16 32 48 64 128 256 512)
  install(FILES ${_packaging}/icons/hookline-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${HOOKLINE_APP_ID}.png)
endforeach()
install(FILES ${_packaging}/icons/hookline.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${HOOKLINE_APP_ID}.svg)
configure_file(${_packaging}/${HOOKLINE_APP_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/packaging/${HOOKLINE_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${HOOKLINE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${_packaging}/hookline.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# cpack -G DEB: the runtime libraries become the package's dependencies (dpkg-shlibdeps).
set(CPACK_PACKAGE_NAME hookline)
set(CPACK_PACKAGE_VENDOR "The Hookline developers")
set(CPACK_PACKAGE_CONTACT "The Hookline developers <developers@hookline.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "casual one-finger game: swing from node to node and climb")
set(CPACK_PACKAGE_DESCRIPTION "Your ball throws a rope to the nearest node, swings around it and flies on
when you let go. Climb each level, collect coins and skins, race the clock
in challenge mode. Mouse, keyboard, touch or gamepad.")
set(CPACK_PACKAGE_HOMEPAGE_URL "${HOOKLINE_HOMEPAGE}")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
