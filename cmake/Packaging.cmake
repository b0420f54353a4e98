# Desktop entries, icons, documents and the Debian package for both programs.
# The programs, the crossword's help page and its sample are installed by
# their own CMakeLists.txt; the sounds and pictures are compiled into the
# programs, so nothing else has to find them at run time.
include(GNUInstallDirs)

set(FINGREL_PACKAGE_NAME "fingrel-crossword")

install(FILES ${PROJECT_SOURCE_DIR}/packaging/fingrel.desktop ${PROJECT_SOURCE_DIR}/packaging/crossword.desktop
  ${PROJECT_SOURCE_DIR}/packaging/fingrel-report.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(icon fingrel crossword fingrel-report)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/icons/${icon}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/docs/crossword.md
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${FINGREL_PACKAGE_NAME})
# The administrator copies it to /etc/xdg/fingrel/fingrel.conf to set the class folder.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/fingrel.conf.example
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${FINGREL_PACKAGE_NAME}/examples RENAME fingrel.conf)

set(CPACK_PACKAGE_NAME ${FINGREL_PACKAGE_NAME})
set(CPACK_PACKAGE_VENDOR "fingrel developers")
set(CPACK_PACKAGE_CONTACT "fingrel developers <fingrel@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Typing trainer and crossword programs for school computer rooms")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_GENERATOR "DEB")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "education")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")

# The libraries the programs link (Qt, X11, libsodium) are found by
# dpkg-shlibdeps. The parts loaded at run time come with those libraries in
# Debian 12: the xcb platform plugin and PNG support with libqt6gui6, the CUPS
# print plugin with libqt6printsupport6. Named here is what no binary links:
# the font faces the windows are drawn with (Liberation for the classic faces,
# Z003 for the chancery one, DejaVu as fallback), the PulseAudio client
# library, whose simple API the trainer opens with dlopen for its cues once
# its first window is painted, the CUPS library, which the trainer opens with
# dlopen when it prints, and Qt's own Russian texts for its dialogs and
# buttons.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "fonts-liberation2, fonts-urw-base35, fonts-dejavu-core, libpulse0, libcups2, qt6-translations-l10n")
# Sound needs a PulseAudio-compatible server; a desktop brings one. Printing
# goes through CUPS; without a printer that takes the job the trainer writes
# its page as a PDF file.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "pipewire-pulse | pulseaudio, hicolor-icon-theme")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "cups")
# CPack puts the summary above this as the first line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Пальчатка (fingrel) is a touch-typing trainer for beginners in Russian and
English: an on-screen keyboard, single symbols, words and phrases against the
clock, a verdict, a results log and an A5 printout.
Словокрут (crossword) lets a teacher build a 20 x 20 crossword and students
solve it with an on-screen letter keypad. Журнал класса (fingrel-report) puts
the trainer's logs of every computer into one class report with progress
charts, PDF and CSV. All have a Russian user interface.")
include(CPack)
