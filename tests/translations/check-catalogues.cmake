# SPDX-FileCopyrightText: 2026 The Orvanta developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake -DLUPDATE=... -DGENERATOR=... -DPROJECT=... -DWORK=... [-DEXTRA_SOURCE=...] -P check-catalogues.cmake
#
# Reads the sources again into copies of the catalogues, as update_translations would, and
# fails when a copy differs from its catalogue or holds an entry that is unfinished (a text
# with no translation yet) or vanished (a translation whose text the sources no longer say).
# EXTRA_SOURCE adds a file to the sources, to show that a new text is caught.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(COMMAND "${CMAKE_COMMAND}" "-DIN_FILE=${PROJECT}" "-DOUT_FILE=${WORK}/project.json" -P "${GENERATOR}"
                COMMAND_ERROR_IS_FATAL ANY)
file(READ "${WORK}/project.json" project)
if(EXTRA_SOURCE)
    string(JSON count LENGTH "${project}" sources)
    string(JSON project SET "${project}" sources ${count} "\"${EXTRA_SOURCE}\"")
endif()

string(JSON count LENGTH "${project}" translations)
math(EXPR last "${count} - 1")
set(catalogues)
foreach(index RANGE ${last})
    string(JSON catalogue GET "${project}" translations ${index})
    get_filename_component(name "${catalogue}" NAME)
    file(COPY_FILE "${catalogue}" "${WORK}/${name}")
    string(JSON project SET "${project}" translations ${index} "\"${WORK}/${name}\"")
    list(APPEND catalogues "${catalogue}")
endforeach()
file(WRITE "${WORK}/project.json" "${project}")
execute_process(COMMAND "${LUPDATE}" -project "${WORK}/project.json" -locations none -silent COMMAND_ERROR_IS_FATAL ANY)

set(failed FALSE)
foreach(catalogue ${catalogues})
    get_filename_component(name "${catalogue}" NAME)
    file(READ "${catalogue}" committed)
    file(READ "${WORK}/${name}" regenerated)
    string(REGEX MATCHALL "<source>[^<]*</source>[^<]*(<[a-z]*comment>[^<]*</[a-z]*comment>[^<]*)*<translation type=\"(unfinished|vanished|obsolete)\""
           entries "${regenerated}")
    foreach(entry ${entries})
        string(REGEX REPLACE "<source>([^<]*)</source>.*type=\"([a-z]*)\"" "\\2: \\1" entry "${entry}")
        message("${name}: ${entry}")
        set(failed TRUE)
    endforeach()
    if(NOT committed STREQUAL regenerated)
        message("${name} is not what the sources make of it")
        set(failed TRUE)
    endif()
endforeach()
if(failed)
    message(FATAL_ERROR "Bring the catalogues up to date with `cmake --build BUILD --target update_translations`, "
                        "then translate every unfinished entry and drop the vanished ones.")
endif()
