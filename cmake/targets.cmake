# SPDX-License-Identifier: GPL-3.0-or-later
# What each target of the project is built with. The warnings are set per target so that a
# dependency's own flags stay its own; WARNINGS_AS_ERRORS makes them errors.
function(target_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
                                           -Wold-style-cast $<$<BOOL:${WARNINGS_AS_ERRORS}>:-Werror>)
endfunction()

# Gives every compiled target defined in `dir` and below the project's warnings.
function(target_warnings_below dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      target_warnings(${target})
    endif()
  endforeach()
  get_property(subdirectories DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    target_warnings_below(${subdirectory})
  endforeach()
endfunction()

# Lets the targets that link `target` include its headers as "<folder>/name.h", and nothing else of
# the source tree: the folder is reached through a link of its own in the build tree.
function(target_public_folder target folder)
  set(root ${PROJECT_BINARY_DIR}/public/${folder})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()
