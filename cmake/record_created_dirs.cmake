# SPDX-License-Identifier: GPL-3.0-or-later
# Run by `cmake --install` before it copies anything (build_dir set): installs the same build into
# a scratch folder to learn the folders it fills, and writes to <build>/install_created_dirs.txt
# those of them that do not exist yet under the real prefix. An install into DESTDIR is staging for
# a package, whose manager removes it, and records nothing.
if(DEFINED ENV{ASSIMETRIA_RADIANTE_PROBE} OR DEFINED ENV{DESTDIR})
  return()
endif()

string(RANDOM LENGTH 12 suffix)
set(probe ${build_dir}/install-probe-${suffix})
set(arguments --install ${build_dir} --prefix ${probe})
if(CMAKE_INSTALL_CONFIG_NAME)
  list(APPEND arguments --config ${CMAKE_INSTALL_CONFIG_NAME})
endif()
if(CMAKE_INSTALL_COMPONENT)
  list(APPEND arguments --component ${CMAKE_INSTALL_COMPONENT})
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env ASSIMETRIA_RADIANTE_PROBE=1 ${CMAKE_COMMAND} ${arguments}
                OUTPUT_QUIET RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  file(REMOVE_RECURSE ${probe})
  message(FATAL_ERROR "could not learn what the install creates (status ${status})")
endif()

file(GLOB_RECURSE installed RELATIVE ${probe} ${probe}/*)
file(REMOVE_RECURSE ${probe})
set(created)
foreach(file IN LISTS installed)
  get_filename_component(dir ${file} DIRECTORY)
  while(dir)
    if(NOT IS_DIRECTORY ${CMAKE_INSTALL_PREFIX}/${dir})
      list(APPEND created ${CMAKE_INSTALL_PREFIX}/${dir})
    endif()
    get_filename_component(dir ${dir} DIRECTORY)
  endwhile()
endforeach()
if(NOT IS_DIRECTORY ${CMAKE_INSTALL_PREFIX})
  list(APPEND created ${CMAKE_INSTALL_PREFIX})
endif()
list(REMOVE_DUPLICATES created)
list(JOIN created "\n" lines)
file(WRITE ${build_dir}/install_created_dirs.txt "${lines}\n")
