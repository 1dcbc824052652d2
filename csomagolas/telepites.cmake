# Installation and the Debian package.
#   cmake --install build --prefix /usr/local   the three programs, the desktop
#                                               entry, icon, metainfo, manual page
#   cpack --config build/CPackConfig.cmake -G DEB   adatfeldolgozas_<version>_<arch>.deb
# The package's dependencies are found by dpkg-shlibdeps from the programs.
include(GNUInstallDirs)

set(Csomagolas ${PROJECT_SOURCE_DIR}/csomagolas)
set(AlkalmazasAzonosito hu.adatfeldolgozas.Adatfeldolgozas)

install(TARGETS adatfeldolgozas-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(ADATFELDOLGOZAS_UI)
  install(TARGETS adatfeldolgozas adatfeldolgozas-fejlesztoi RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${Csomagolas}/${AlkalmazasAzonosito}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${Csomagolas}/${AlkalmazasAzonosito}.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  install(FILES ${Csomagolas}/${AlkalmazasAzonosito}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()

# The manual page, compressed as Debian keeps them.
add_custom_command(
  OUTPUT ${PROJECT_BINARY_DIR}/adatfeldolgozas-cli.1.gz
  COMMAND gzip -9n -c ${Csomagolas}/adatfeldolgozas-cli.1 > ${PROJECT_BINARY_DIR}/adatfeldolgozas-cli.1.gz
  DEPENDS ${Csomagolas}/adatfeldolgozas-cli.1
  VERBATIM)
add_custom_target(kezikonyv ALL DEPENDS ${PROJECT_BINARY_DIR}/adatfeldolgozas-cli.1.gz)
install(FILES ${PROJECT_BINARY_DIR}/adatfeldolgozas-cli.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_PACKAGE_NAME adatfeldolgozas)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Adatfeldolgozás")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "university staff register: data file generator and paged lister")
set(CPACK_PACKAGE_DESCRIPTION
    "Generates a data file of fixed 76-byte records (a university, two faculties, ten\ndepartments and their employees, with generated Hungarian names, addresses, telephone\nnumbers and salaries) and lists any such file as a paged text report in four styles.\nIncludes the window program, its development build and the command-line companion\nadatfeldolgozas-cli.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Adatfeldolgozás fejlesztői <adatfeldolgozas@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# Every dependency comes from dpkg-shlibdeps. Qt's platform plugins, which
# Qt loads at run time, arrive through libqt6gui6's recommendation of
# qt6-qpa-plugins, which apt installs by default.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
