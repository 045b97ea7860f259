# SPDX-License-Identifier: GPL-3.0-or-later
# Brings a live prefix's MIME and desktop caches up to date with its files, so that the desktop
# knows the study files' type at once (run by `cmake --install` after the copy, and by the
# uninstall after the removal; mime_dir and applications_dir set). A cache built from no source
# file is removed instead. An install into DESTDIR is staging for a package, whose triggers do it.
if(NOT "$ENV{DESTDIR}" STREQUAL "" OR DEFINED ENV{ASSIMETRIA_RADIANTE_PROBE})
  return()
endif()

# The files update-mime-database writes beside packages/: all of mime/ but packages/.
file(GLOB mime_sources ${mime_dir}/packages/*.xml)
if(mime_sources)
  find_program(update_mime update-mime-database)
  if(update_mime)
    # its note that a scratch prefix is not on the search path is no news
    execute_process(COMMAND ${update_mime} ${mime_dir} RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE said)
    if(NOT status EQUAL 0)
      message(WARNING "update-mime-database ${mime_dir} failed (status ${status}): ${said}")
    endif()
  endif()
elseif(IS_DIRECTORY ${mime_dir})
  file(GLOB generated LIST_DIRECTORIES true ${mime_dir}/*)
  list(FILTER generated EXCLUDE REGEX "/packages$")
  if(generated)
    file(REMOVE_RECURSE ${generated})
  endif()
endif()

file(GLOB desktop_entries ${applications_dir}/*.desktop)
if(desktop_entries)
  find_program(update_desktop update-desktop-database)
  if(update_desktop)
    execute_process(COMMAND ${update_desktop} -q ${applications_dir} RESULT_VARIABLE status OUTPUT_QUIET
                    ERROR_VARIABLE said)
    if(NOT status EQUAL 0)
      message(WARNING "update-desktop-database ${applications_dir} failed (status ${status}): ${said}")
    endif()
  endif()
elseif(EXISTS ${applications_dir}/mimeinfo.cache)
  file(REMOVE ${applications_dir}/mimeinfo.cache)
endif()
