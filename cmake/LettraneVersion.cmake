# The program's version, written here only. The main project and the npm
# package's (js/), which builds on its own, both take it from this file.
#
# lettrane_write_version_files() then gives the configured project what the
# rest reads: the header LettraneVersion.h (target Lettrane::version) for the
# code, and the one-line file VERSION in the build folder for the scripts and
# the Python package's setup.
set(LETTRANE_VERSION 1.0.0.7)

function(lettrane_write_version_files)
    set(dossier ${CMAKE_CURRENT_BINARY_DIR}/version)
    file(CONFIGURE OUTPUT ${dossier}/LettraneVersion.h CONTENT
"// Generated from cmake/LettraneVersion.cmake: the program's version.
#pragma once

#define LETTRANE_VERSION_TEXTE \"${LETTRANE_VERSION}\"
")
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/VERSION CONTENT "${LETTRANE_VERSION}\n")
    add_library(lettrane_version INTERFACE)
    target_include_directories(lettrane_version INTERFACE $<BUILD_INTERFACE:${dossier}>)
    add_library(Lettrane::version ALIAS lettrane_version)
endfunction()
