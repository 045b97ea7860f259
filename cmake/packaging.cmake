# SPDX-License-Identifier: GPL-3.0-or-later
# The installed build: hardening flags for the release preset, the files a desktop picks up, and the
# record that lets an install outside a package be removed again. The Debian package is built from
# debian/, with Debian's own flags.
# Included before the targets are defined, so that they take the flags.

# Debian's hardening for the release preset, the build `cmake --install` puts under /usr/local.
add_compile_options(
  "$<$<CONFIG:Release>:-D_FORTIFY_SOURCE=2;-fstack-protector-strong;-Wformat;-Werror=format-security>")
add_link_options("$<$<CONFIG:Release>:LINKER:-z,relro,-z,now>")
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported()

if(NOT BUILD_UI)
  return()
endif()

set(APP_ID org.assimetriaradiante.assimetriaradiante)
set(PACKAGE_NAME assimetria-radiante)

# Gzips a generated file as Debian wants it (-9, no name or time stamp) and installs the result.
set(packaging_gz_files)
function(install_gzipped source destination name)
  set(gz ${PROJECT_BINARY_DIR}/gz/${destination}/${name})
  add_custom_command(OUTPUT ${gz}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/gz/${destination}
                     COMMAND gzip -9n -c ${source} > ${gz}
                     DEPENDS ${source} VERBATIM)
  set(packaging_gz_files ${packaging_gz_files} ${gz} PARENT_SCOPE)
  install(FILES ${gz} DESTINATION ${destination})
endfunction()

set(data ${PROJECT_SOURCE_DIR}/data)
set(generated ${PROJECT_BINARY_DIR}/generated)

# Before anything is copied: which folders the install is about to create, so that uninstall.cmake
# removes those and no others.
install(CODE "set(build_dir [[${PROJECT_BINARY_DIR}]])\ninclude([[${PROJECT_SOURCE_DIR}/cmake/record_created_dirs.cmake]])")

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
add_custom_target(packaging_files ALL DEPENDS ${packaging_gz_files})

# After the copy: the MIME and desktop caches of a live prefix, where their tools are.
install(CODE "set(data_dir [[${CMAKE_INSTALL_DATADIR}]])
if(NOT IS_ABSOLUTE \${data_dir})
  set(data_dir \${CMAKE_INSTALL_PREFIX}/\${data_dir})
endif()
set(mime_dir \${data_dir}/mime)
set(applications_dir \${data_dir}/applications)
include([[${PROJECT_SOURCE_DIR}/cmake/update_desktop_caches.cmake]])")

# `cmake -P <build>/uninstall.cmake` removes what the last install into a prefix put there.
configure_file(${PROJECT_SOURCE_DIR}/cmake/uninstall.cmake.in ${PROJECT_BINARY_DIR}/uninstall.cmake @ONLY)
