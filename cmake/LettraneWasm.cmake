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

# lettrane_wasm_module_options(target NAME): the link options every module
# of ours takes. A factory function named NAME (MODULARIZE) that reads no
# file; emmalloc, the smallest allocator; a stack for the engine's tables,
# which are worked out at start-up through arrays of up to 48 KB on it; a
# memory that starts at one megabyte and grows when a call needs more, as
# the C library's heap does, rather than aborting.
function(lettrane_wasm_module_options target name)
    target_link_options(${target} PRIVATE
        -sMODULARIZE=1
        -sEXPORT_NAME=${name}
        -sFILESYSTEM=0
        -sMALLOC=emmalloc
        -sTOTAL_STACK=262144
        -sINITIAL_MEMORY=1048576
        -sALLOW_MEMORY_GROWTH=1
    )
endfunction()

# lettrane_add_node_program(target SOURCE): a program run by Node at build
# time, one file with its WebAssembly inside (.cjs), such as the one that
# prints the constants a module's script needs from the C++ tables.
function(lettrane_add_node_program target source)
    add_executable(${target} ${source})
    set_target_properties(${target} PROPERTIES SUFFIX .cjs)
    target_link_options(${target} PRIVATE -sENVIRONMENT=node -sSINGLE_FILE=1)
    lettrane_set_warnings(${target})
endfunction()
