# SPDX-License-Identifier: MIT
# cmake -DMANIFEST=<build>/install_manifest.txt -P Uninstall.cmake: removes every file the
# manifest lists, then the game's own folders (those named ludo-snakes, and what is inside
# them) that this leaves empty. A folder that still holds anything stays, so a player's saves
# beside an install in ~/.local/share/ludo-snakes/ are never touched.
if(NOT EXISTS "${MANIFEST}")
  message(FATAL_ERROR "No ${MANIFEST}: nothing was installed from this build")
endif()
file(STRINGS "${MANIFEST}" files)
set(folders "")
foreach(f IN LISTS files)
  if(EXISTS "${f}" OR IS_SYMLINK "${f}")
    message(STATUS "Removing ${f}")
    file(REMOVE "${f}")
  endif()
  get_filename_component(d "${f}" DIRECTORY)
  while(d MATCHES "/ludo-snakes(/|$)")
    list(APPEND folders "${d}")
    get_filename_component(d "${d}" DIRECTORY)
  endwhile()
endforeach()
list(REMOVE_DUPLICATES folders)
list(SORT folders ORDER DESCENDING)  # a folder after everything inside it
foreach(d IN LISTS folders)
  file(GLOB left "${d}/*" "${d}/.*")
  if(IS_DIRECTORY "${d}" AND NOT IS_SYMLINK "${d}" AND NOT left)
    file(REMOVE_RECURSE "${d}")
  endif()
endforeach()
