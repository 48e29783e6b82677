# `cmake --install` and the Debian package. The assets are inside the programs.

include(GNUInstallDirs)

foreach(program lanternfold lanternfold-editor)
  install(TARGETS ${program})
  install(FILES packaging/${program}.desktop DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
endforeach()
install(FILES assets/Sprites/brand/icon.svg RENAME lanternfold.svg
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
install(FILES docs/making-puzzles.md docs/puzzle-format.md docs/save-files.md
        DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/lanternfold")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lanternfold)
set(CPACK_PACKAGE_CONTACT "The Lanternfold developers" CACHE STRING "The package's maintainer")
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
