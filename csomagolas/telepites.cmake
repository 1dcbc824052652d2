# Installation and the Debian package.
#   cmake --install build --prefix /usr/local   the three programs, the command line's
#                         picture helper, the desktop entry, icon, metainfo, manual pages,
#                         the window's manual as HTML, bash completion, copyright, changelog
#   (cd build && cpack -G DEB)                  adatfeldolgozas_<version>_<arch>.deb
# The package's dependencies are found by dpkg-shlibdeps from the programs.
# Files made from a template or compressed go to build/csomagolas/.
include(GNUInstallDirs)

set(Csomagolas ${PROJECT_SOURCE_DIR}/csomagolas)
set(Generalt ${PROJECT_BINARY_DIR}/csomagolas)
set(AlkalmazasAzonosito hu.adatfeldolgozas.Adatfeldolgozas)
set(Karbantarto "Az Adatfeldolgozás fejlesztői <adatfeldolgozas@adatfeldolgozas.hu>")
set(DokumentumMappa ${CMAKE_INSTALL_DATADIR}/doc/adatfeldolgozas)
file(MAKE_DIRECTORY ${Generalt})

include(${Csomagolas}/kiadas.cmake)  # KiadasDatum, KiadasokXml

# tomorit(FORRAS CEL): CEL is FORRAS gzipped as Debian keeps documentation
# (best compression, no name or time stamp inside), remade when FORRAS changes.
set(Tomoritettek "")
function(tomorit Forras Cel)
  add_custom_command(OUTPUT ${Cel} COMMAND gzip -9n -c ${Forras} > ${Cel} DEPENDS ${Forras} VERBATIM)
  set(Tomoritettek ${Tomoritettek} ${Cel} PARENT_SCOPE)
endfunction()

# --- The programs and their desktop files ---------------------------------------
set(Programok adatfeldolgozas-cli)
if(ADATFELDOLGOZAS_UI)
  list(APPEND Programok adatfeldolgozas adatfeldolgozas-fejlesztoi)
endif()
install(TARGETS ${Programok} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
set(Telepitettek "")
foreach(Program IN LISTS Programok)
  list(APPEND Telepitettek ${CMAKE_INSTALL_BINDIR}/${Program})
endforeach()
# adatfeldolgozas-cli's PNG helper: no command of its own, so not on PATH; the
# tool finds it from its own place (KepSegedMappa, set in CMakeLists.txt).
if(TARGET adatfeldolgozas-kep)
  install(TARGETS adatfeldolgozas-kep RUNTIME DESTINATION ${KepSegedMappa})
  list(APPEND Telepitettek ${KepSegedMappa}/adatfeldolgozas-kep)
endif()
# Stripping (cpack, cmake --install --strip) also drops the compiler's notes
# in .comment, as Debian's own packaging does.
foreach(Program IN LISTS Telepitettek)
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment
                      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${Program}\"
                      COMMAND_ERROR_IS_FATAL ANY)
    endif()")
endforeach()
if(ADATFELDOLGOZAS_UI)
  install(FILES ${Csomagolas}/${AlkalmazasAzonosito}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${Csomagolas}/${AlkalmazasAzonosito}.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  configure_file(${Csomagolas}/${AlkalmazasAzonosito}.metainfo.xml.in
                 ${Generalt}/${AlkalmazasAzonosito}.metainfo.xml @ONLY)
  install(FILES ${Generalt}/${AlkalmazasAzonosito}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  # The manual the window shows (F1), made at build time (src/kezikonyv), for
  # a browser: the programs carry their own copy.
  install(FILES ${Generalt}/kezikonyv.html DESTINATION ${DokumentumMappa})
  # ... registered with doc-base, which names it to the desktop's help browsers.
  install(FILES ${Csomagolas}/adatfeldolgozas-kezikonyv.doc-base
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc-base RENAME adatfeldolgozas-kezikonyv)
endif()

# --- Manual pages: version and date from the release ----------------------------
set(Kezikonyvek adatfeldolgozas-cli)
if(ADATFELDOLGOZAS_UI)
  list(APPEND Kezikonyvek adatfeldolgozas)
  # The development build shares the window program's page, by a link as
  # Debian prefers to .so pages.
  file(CREATE_LINK adatfeldolgozas.1.gz ${Generalt}/adatfeldolgozas-fejlesztoi.1.gz SYMBOLIC)
  install(FILES ${Generalt}/adatfeldolgozas-fejlesztoi.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()
foreach(Oldal IN LISTS Kezikonyvek)
  configure_file(${Csomagolas}/${Oldal}.1.in ${Generalt}/${Oldal}.1 @ONLY)
  tomorit(${Generalt}/${Oldal}.1 ${Generalt}/${Oldal}.1.gz)
  install(FILES ${Generalt}/${Oldal}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

# --- Bash completion of adatfeldolgozas-cli -------------------------------------
install(FILES ${Csomagolas}/adatfeldolgozas-cli.bash
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
        RENAME adatfeldolgozas-cli)

# --- Copyright (machine-readable, from LICENSE) and changelog -------------------
file(READ ${PROJECT_SOURCE_DIR}/LICENSE Licenc)
if(NOT Licenc MATCHES "Copyright \\(c\\) ([^\n]+)\n\n(Permission is hereby granted.*)$")
  message(FATAL_ERROR "LICENSE: no copyright line followed by the MIT licence text")
endif()
set(SzerzoiJog ${CMAKE_MATCH_1})
string(STRIP "${CMAKE_MATCH_2}" LicencSzoveg)
string(REPLACE "\n\n" "\n.\n" LicencSzoveg "${LicencSzoveg}")  # a blank line is " ."
string(REPLACE "\n" "\n " LicencSzoveg " ${LicencSzoveg}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
configure_file(${Csomagolas}/copyright.in ${Generalt}/copyright @ONLY)
tomorit(${Csomagolas}/changelog ${Generalt}/changelog.gz)
install(FILES ${Generalt}/copyright ${Generalt}/changelog.gz DESTINATION ${DokumentumMappa})

# Hungarian words that Debian's spelling check takes for misspelt English.
install(FILES ${Csomagolas}/lintian-felulbiralas
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME adatfeldolgozas)

add_custom_target(csomagolas_fajlok ALL DEPENDS ${Tomoritettek})

# --- The Debian package ---------------------------------------------------------
set(CPACK_PACKAGE_NAME adatfeldolgozas)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Az Adatfeldolgozás fejlesztői")
set(CPACK_PACKAGE_CONTACT ${Karbantarto})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "university staff register: data file generator and paged lister")
# Lines of at most 80 columns, as Debian's tools show them.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Generates a data file of fixed 76-byte records (a university, two faculties,"
  "ten departments and their employees, with generated Hungarian names,"
  "addresses, telephone numbers and salaries) and lists any such file as a"
  "paged text report in four styles. Includes the window program, its"
  "development build and the command-line companion adatfeldolgozas-cli.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${Karbantarto})
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# Every library dependency comes from dpkg-shlibdeps. Qt's xcb and offscreen
# platform plugins, which Qt loads at run time, are part of libqt6gui6 itself.
# The font file the PDF export and printing embed is read at run time.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
# Qt's own Hungarian texts for Qt's dialogs (file dialogs, standard buttons),
# loaded at run time; without them those show in English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
