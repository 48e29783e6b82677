# `cmake --install` and the Debian package. The assets are inside the programs.

include(GNUInstallDirs)

set(LANTERNFOLD_APP_ID "org.lanternfold.lanternfold" CACHE STRING "The AppStream component id")
set(LANTERNFOLD_SCREENSHOT_URL "" CACHE STRING
    "Where the pictures of docs/images are published, for the AppStream metadata; none if empty")
# The one place for the maintainer, in the package and its changelog. Until the owner gives an
# address, lintian reports it as malformed-contact.
set(CPACK_PACKAGE_CONTACT "The Lanternfold developers" CACHE STRING
    "The package's maintainer, as \"Name <address>\"")

set(packaging "${PROJECT_BINARY_DIR}/packaging")
set(packagedFiles "")

# A gzip-compressed copy, as Debian wants its manual pages and changelogs; -n leaves out the name
# and date, so that a build can be repeated.
function(add_compressed_copy source compressed)
  add_custom_command(OUTPUT "${compressed}" COMMAND gzip -9nc "${source}" > "${compressed}"
                     DEPENDS "${source}" VERBATIM)
endfunction()

# Debian puts games in /usr/games, which is on every user's PATH.
foreach(program lanternfold lanternfold-editor)
  install(TARGETS ${program} RUNTIME DESTINATION games)
  # A stripped install, as the package's is, also drops the comment and note sections, as Debian's
  # own packages do.
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/games/${program}\"
                      COMMAND_ERROR_IS_FATAL ANY)
    endif()")
  install(FILES packaging/${program}.desktop DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
  configure_file(packaging/${program}.6 "${packaging}/${program}.6" @ONLY)
  add_compressed_copy("${packaging}/${program}.6" "${packaging}/${program}.6.gz")
  list(APPEND packagedFiles "${packaging}/${program}.6.gz")
  install(FILES "${packaging}/${program}.6.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
endforeach()

set(notes "${PROJECT_SOURCE_DIR}/assets/PatchNotes/patch_notes.txt")
add_custom_command(
  OUTPUT "${packaging}/changelog"
  COMMAND "${CMAKE_COMMAND}" "-DNOTES=${notes}" "-DOUTPUT=${packaging}/changelog"
          "-DVERSION=${PROJECT_VERSION}" "-DDATE=${LANTERNFOLD_RELEASE_DATE}"
          "-DMAINTAINER=${CPACK_PACKAGE_CONTACT}" -P "${PROJECT_SOURCE_DIR}/cmake/Changelog.cmake"
  DEPENDS "${notes}" "${PROJECT_SOURCE_DIR}/cmake/Changelog.cmake" VERBATIM)
add_compressed_copy("${packaging}/changelog" "${packaging}/changelog.gz")
list(APPEND packagedFiles "${packaging}/changelog.gz")

set(LANTERNFOLD_SCREENSHOTS "")
if(LANTERNFOLD_SCREENSHOT_URL)
  string(APPEND LANTERNFOLD_SCREENSHOTS "  <screenshots>\n")
  foreach(shot IN ITEMS
          "puzzle|A killer and thermometer puzzle with a smart hint"
          "menu|The main menu in the dark theme" "packs|The puzzle packs" "editor|The level editor")
    string(REPLACE "|" ";" shot "${shot}")
    list(GET shot 0 image)
    list(GET shot 1 caption)
    set(type "")
    if(image STREQUAL "puzzle")
      set(type " type=\"default\"")
    endif()
    string(APPEND LANTERNFOLD_SCREENSHOTS "    <screenshot${type}>\n"
           "      <caption>${caption}</caption>\n"
           "      <image>${LANTERNFOLD_SCREENSHOT_URL}/${image}.png</image>\n"
           "    </screenshot>\n")
  endforeach()
  string(APPEND LANTERNFOLD_SCREENSHOTS "  </screenshots>\n")
endif()
set(metainfo "${packaging}/${LANTERNFOLD_APP_ID}.metainfo.xml")
configure_file(packaging/lanternfold.metainfo.xml.in "${metainfo}" @ONLY)
install(FILES "${metainfo}" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

add_custom_target(packaged_files ALL DEPENDS ${packagedFiles})

install(FILES packaging/lintian-overrides RENAME lanternfold
        DESTINATION "${CMAKE_INSTALL_DATADIR}/lintian/overrides")
install(FILES assets/Sprites/brand/icon.svg RENAME lanternfold.svg
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
install(FILES docs/making-puzzles.md docs/puzzle-format.md docs/save-files.md
              "${packaging}/changelog.gz"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/lanternfold")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lanternfold)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "variant-sudoku game and puzzle editor")
set(CPACK_PACKAGE_DESCRIPTION_FILE "${PROJECT_SOURCE_DIR}/packaging/description.txt")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What is loaded at run time, and so is not found by reading the programs.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-inter, hicolor-icon-theme, qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS qt6-wayland)
include(CPack)
