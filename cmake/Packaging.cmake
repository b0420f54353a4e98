# Desktop entries, icons, documents, manual pages and AppStream metainfo of
# the programs. The programs, the crossword's help page and its sample are
# installed by their own CMakeLists.txt; the sounds and pictures are compiled
# into the programs, so nothing else has to find them at run time. The Debian
# package is built from debian/ (scripts/make-deb.sh), which installs all this
# through these rules.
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

# The manual pages of the five programs.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/man/fingrel.1 ${PROJECT_SOURCE_DIR}/packaging/man/fingrel-report.1
  ${PROJECT_SOURCE_DIR}/packaging/man/crossword.1 ${PROJECT_SOURCE_DIR}/packaging/man/crossword-password.1
  ${PROJECT_SOURCE_DIR}/packaging/man/crossword-generate.1
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# AppStream metainfo, so that a software centre lists the three programs.
foreach(component fingrel crossword fingrel_report)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/metainfo/org.fingrel.${component}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endforeach()
