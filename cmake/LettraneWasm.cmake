# What the projects that build the conversion to WebAssembly on their own (the
# page, web/, and the npm package, js/) share: included right after project(),
# once `lettrane_racine` names the source tree's root. Compile options set
# before the include reach the libraries it adds.
if(NOT EMSCRIPTEN)
    message(FATAL_ERROR "${PROJECT_NAME} is built with Emscripten: "
        "emcmake cmake -S ${CMAKE_CURRENT_SOURCE_DIR} -B <build folder>")
endif()
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE Release)
endif()
option(LETTRANE_WERROR "Treat compiler warnings as errors" OFF)
include(LettraneHelpers)

# The word reader reports a refusal by an exception: WebAssembly's own.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
# The engine's large tables are worked out at start-up rather than carried in
# the WebAssembly (TablesDesMots.h): less than half its size, and no slower.
add_compile_definitions(LETTRANE_TABLES_AU_DEMARRAGE)
# Debian's emcc runs its JavaScript tools with the system's Node modules.
if(IS_DIRECTORY /usr/share/nodejs)
    set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
endif()

foreach(dossier engine lecture input conversion)
    add_subdirectory(${lettrane_racine}/${dossier} ${dossier})
endforeach()
