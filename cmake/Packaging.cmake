# Desktop entries, icons and the Debian package for both programs.
include(GNUInstallDirs)

install(FILES ${PROJECT_SOURCE_DIR}/packaging/fingrel.desktop ${PROJECT_SOURCE_DIR}/packaging/crossword.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(icon fingrel crossword)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/icons/${icon}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
endforeach()

set(CPACK_PACKAGE_NAME "fingrel-crossword")
set(CPACK_PACKAGE_VENDOR "fingrel developers")
set(CPACK_PACKAGE_CONTACT "fingrel developers <fingrel@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Typing trainer and crossword programs for school computer rooms")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_GENERATOR "DEB")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "education")
# Libraries are found by dpkg-shlibdeps; fonts, the X tools the programs rely on
# and Qt's multimedia back end are named here because no binary links them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "fonts-liberation2, fonts-urw-base35, fonts-dejavu-core, gstreamer1.0-plugins-base, libqt6multimedia6")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Пальчатка (fingrel), a touch-typing trainer, and Словокрут (crossword), a crossword builder\n and player, both with a Russian user interface.")
include(CPack)
