# SPDX-License-Identifier: MIT
# What a distribution's package holds beside the game: the AppStream metainfo, the man page,
# the changelog (in Debian's form) and the copyright file; the uninstall target; and the .deb
# CPack builds from the install rules (`cpack -G DEB` in the build folder).

set(LS_APP_ID com.example.ludo_snakes)
set(LS_MAINTAINER "The Ludo & Snakes developers <ludo-snakes@example.com>")
set(LS_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/ludo-snakes)
configure_file(${CMAKE_SOURCE_DIR}/config/ludo-snakes.metainfo.xml.in ${CMAKE_BINARY_DIR}/${LS_APP_ID}.metainfo.xml
  @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/docs/ludo-snakes.6.in ${CMAKE_BINARY_DIR}/ludo-snakes.6 @ONLY)
# The changelog in Debian's form, made from CHANGELOG.md.
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/changelog
  COMMAND awk -v package=ludo-snakes -v maintainer=${LS_MAINTAINER} -v out=${CMAKE_BINARY_DIR}/changelog
    -f ${CMAKE_SOURCE_DIR}/cmake/debian-changelog.awk ${CMAKE_SOURCE_DIR}/CHANGELOG.md
  DEPENDS ${CMAKE_SOURCE_DIR}/CHANGELOG.md ${CMAKE_SOURCE_DIR}/cmake/debian-changelog.awk
  VERBATIM)

# The copyright file in Debian's machine-readable form, its licence text taken from LICENSE.
file(READ ${CMAKE_SOURCE_DIR}/LICENSE LS_LICENSE)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]+)" LS_COPYRIGHT "${LS_LICENSE}")
set(LS_COPYRIGHT ${CMAKE_MATCH_1})
string(FIND "${LS_LICENSE}" "Permission" LS_AT)
string(SUBSTRING "${LS_LICENSE}" ${LS_AT} -1 LS_LICENSE)
string(STRIP "${LS_LICENSE}" LS_LICENSE)
string(REPLACE "\n\n" "\n.\n" LS_LICENSE "${LS_LICENSE}")
string(REPLACE "\n" "\n " LS_LICENSE "${LS_LICENSE}")
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/copyright CONTENT
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: ludo-snakes

Files: *
Copyright: ${LS_COPYRIGHT}
License: Expat
 ${LS_LICENSE}
")

# Compressed as Debian wants them, with no name or time in the header: the bytes follow the text.
set(LS_GZIPPED "")
foreach(f ludo-snakes.6 changelog)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${f}.gz
    COMMAND gzip -9nkf ${f}
    DEPENDS ${CMAKE_BINARY_DIR}/${f}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    VERBATIM)
  list(APPEND LS_GZIPPED ${CMAKE_BINARY_DIR}/${f}.gz)
endforeach()
add_custom_target(docs ALL DEPENDS ${LS_GZIPPED})

install(FILES ${CMAKE_BINARY_DIR}/${LS_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_BINARY_DIR}/ludo-snakes.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_BINARY_DIR}/changelog.gz ${CMAKE_BINARY_DIR}/copyright DESTINATION ${LS_DOC_DIR})

# Removes what the last `cmake --install` of this build put in place (install_manifest.txt) and
# the folders that leaves empty; nothing else, so saves beside an install stay.
add_custom_target(uninstall
  COMMAND ${CMAKE_COMMAND} -DMANIFEST=${CMAKE_BINARY_DIR}/install_manifest.txt -P ${CMAKE_SOURCE_DIR}/cmake/Uninstall.cmake
  VERBATIM)

file(STRINGS ${CMAKE_SOURCE_DIR}/deps/debian-runtime.txt LS_RUNTIME REGEX "^[^#]")
list(JOIN LS_RUNTIME ", " LS_RUNTIME)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ludo-snakes)
set(CPACK_PACKAGE_VENDOR "The Ludo & Snakes developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Ludo and Snakes & Ladders for players sharing one device")
set(CPACK_PACKAGE_CONTACT ${LS_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The synopsis is the summary above; this is the long description under it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Two classic board games in one portrait window: Ludo for two to four players
and Snakes & Ladders for one to eight seats on three boards, any of them
played by the computer. Stars won in Snakes & Ladders buy characters and
boards in the shop. The ads are simulated test ads.")
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${LS_RUNTIME}")
# What the binary links, with the versions it needs, is added by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
