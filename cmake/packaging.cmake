# SPDX-License-Identifier: GPL-3.0-or-later
# The packaged build: hardening flags, the files a desktop and a Debian system pick up, the package.
# Included before the targets are defined, so that they take the flags.

# Debian's hardening for the release build, the one the package is made from.
add_compile_options(
  "$<$<CONFIG:Release>:-D_FORTIFY_SOURCE=2;-fstack-protector-strong;-Wformat;-Werror=format-security>")
add_link_options("$<$<CONFIG:Release>:LINKER:-z,relro,-z,now>")
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported()

if(NOT BUILD_UI)
  return()
endif()

set(APP_ID org.assimetriaradiante.AssimetriaRadiante)
set(PACKAGE_NAME assimetria-radiante)
set(PACKAGE_MAINTAINER "Equipe Assimetria Radiante <equipe@assimetriaradiante.org>")
set(PACKAGE_REVISION 1)
set(PACKAGE_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/${PACKAGE_NAME})

# Gzips a generated file as Debian wants it (-9, no name or time stamp) and installs the result.
set(packaging_gz_files)
function(install_gzipped source destination name)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "COMPONENT" "")
  set(gz ${PROJECT_BINARY_DIR}/gz/${destination}/${name})
  add_custom_command(OUTPUT ${gz}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/gz/${destination}
                     COMMAND gzip -9n -c ${source} > ${gz}
                     DEPENDS ${source} VERBATIM)
  set(packaging_gz_files ${packaging_gz_files} ${gz} PARENT_SCOPE)
  if(arg_COMPONENT)
    install(FILES ${gz} DESTINATION ${destination} COMPONENT ${arg_COMPONENT} EXCLUDE_FROM_ALL)
  else()
    install(FILES ${gz} DESTINATION ${destination})
  endif()
endfunction()

set(data ${PROJECT_SOURCE_DIR}/data)
set(generated ${PROJECT_BINARY_DIR}/generated)

# Desktop entry, AppStream metainfo with this release, icon.
configure_file(${data}/${APP_ID}.metainfo.xml.in ${generated}/${APP_ID}.metainfo.xml @ONLY)
install(FILES ${data}/${APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${generated}/${APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${data}/${APP_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# The study files' type, and the schema of their JSON.
install(FILES ${data}/${PACKAGE_NAME}.mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME ${PACKAGE_NAME}.xml)
install(FILES ${data}/${PACKAGE_NAME}-study.schema.json DESTINATION ${CMAKE_INSTALL_DATADIR}/${PACKAGE_NAME})

# Manual pages, English and Brazilian Portuguese.
foreach(language IN ITEMS en pt_BR)
  set(page ${generated}/man/${language}/${PACKAGE_NAME}.1)
  configure_file(${PROJECT_SOURCE_DIR}/docs/man/${language}/${PACKAGE_NAME}.1.in ${page} @ONLY)
  set(man_dir ${CMAKE_INSTALL_MANDIR}/${language}/man1)
  if(language STREQUAL en)
    set(man_dir ${CMAKE_INSTALL_MANDIR}/man1)
  endif()
  install_gzipped(${page} ${man_dir} ${PACKAGE_NAME}.1.gz)
endforeach()

# Copyright, changelog and lintian override, where Debian looks for them: only in the package,
# not in an install under /usr/local.
configure_file(${data}/changelog.Debian.in ${generated}/changelog.Debian @ONLY)
install_gzipped(${generated}/changelog.Debian ${PACKAGE_DOC_DIR} changelog.Debian.gz COMPONENT debian)
install(FILES ${data}/copyright DESTINATION ${PACKAGE_DOC_DIR} COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES ${data}/lintian/${PACKAGE_NAME} DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        COMPONENT debian EXCLUDE_FROM_ALL)
add_custom_target(packaging_files ALL DEPENDS ${packaging_gz_files})

set(CPACK_GENERATOR DEB)
# what `cmake --install` installs, and the Debian files besides
set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};${PROJECT_NAME};ALL;/"
                                 "${PROJECT_BINARY_DIR};${PROJECT_NAME};debian;/")
set(CPACK_PACKAGE_NAME ${PACKAGE_NAME})
set(CPACK_PACKAGE_VENDOR "Equipe Assimetria Radiante")
set(CPACK_PACKAGE_CONTACT "${PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "view factors and radiant temperature asymmetry of a room")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${data}/package-description.txt)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${PACKAGE_REVISION})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so not found by shlibdeps: the X11 platform plugin and the font the
# layout is measured with.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)
