# The releases, read from csomagolas/changelog (Debian format, newest entry
# first). The version itself is set once, by project(VERSION); the newest
# changelog entry must name it, or the configuration stops here.
#   KiadasDatum    the newest entry's date (YYYY-MM-DD): the manual pages' date
#   KiadasokXml    one <release> element per entry, for the AppStream metainfo
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${Csomagolas}/changelog)
file(STRINGS ${Csomagolas}/changelog ValtozasSorok ENCODING UTF-8
     REGEX "^(adatfeldolgozas \\(| -- )")

set(Honapok Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
set(KiadasokXml "")
unset(KiadasDatum)
foreach(Sor IN LISTS ValtozasSorok)
  if(Sor MATCHES "^adatfeldolgozas \\(([^)]+)\\)")
    set(KiadasVerzio ${CMAKE_MATCH_1})
  elseif(Sor MATCHES "^ -- .+>  [A-Z][a-z][a-z], ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    set(Nap ${CMAKE_MATCH_1})
    set(Ev ${CMAKE_MATCH_3})
    list(FIND Honapok ${CMAKE_MATCH_2} Honap)
    if(Honap LESS 0 OR NOT DEFINED KiadasVerzio)
      message(FATAL_ERROR "csomagolas/changelog: cannot read the entry line \"${Sor}\"")
    endif()
    math(EXPR Honap "${Honap} + 1")
    foreach(Resz Nap Honap)
      string(LENGTH "${${Resz}}" Hossz)
      if(Hossz EQUAL 1)
        set(${Resz} "0${${Resz}}")
      endif()
    endforeach()
    if(NOT DEFINED KiadasDatum)
      if(NOT KiadasVerzio STREQUAL PROJECT_VERSION)
        message(FATAL_ERROR "csomagolas/changelog: the newest entry is ${KiadasVerzio}, the "
                            "project is ${PROJECT_VERSION}: add an entry for ${PROJECT_VERSION}")
      endif()
      set(KiadasDatum ${Ev}-${Honap}-${Nap})
    endif()
    string(APPEND KiadasokXml "\n    <release version=\"${KiadasVerzio}\" date=\"${Ev}-${Honap}-${Nap}\"/>")
    unset(KiadasVerzio)
  endif()
endforeach()
if(NOT DEFINED KiadasDatum)
  message(FATAL_ERROR "csomagolas/changelog: no entry found")
endif()
string(REGEX REPLACE "^\n    " "" KiadasokXml "${KiadasokXml}")
