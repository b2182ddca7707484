# Build helpers shared by every subsystem.

# Warnings for our own targets only, never for the libraries we link.
function(lettrane_set_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
    if(LETTRANE_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

# lettrane_add_library(name [INTERFACE] [POSITION_INDEPENDENT] SOURCES a.cpp a.h ...)
# The static library lettrane_<name> (header-only with INTERFACE), with its
# alias Lettrane::<name>, the calling folder as its include folder and our
# warnings. POSITION_INDEPENDENT: its objects may go into a shared object
# (the C library and the Python module carry it); WebAssembly links no shared
# object, so there it changes nothing. Links and other options stay with the
# caller.
function(lettrane_add_library name)
    cmake_parse_arguments(ARG "INTERFACE;POSITION_INDEPENDENT" "" "SOURCES" ${ARGN})
    if(ARG_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "lettrane_add_library: unknown arguments ${ARG_UNPARSED_ARGUMENTS}")
    endif()
    set(target lettrane_${name})
    if(ARG_INTERFACE)
        add_library(${target} INTERFACE ${ARG_SOURCES})
        target_include_directories(${target} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR})
    else()
        add_library(${target} STATIC ${ARG_SOURCES})
        target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
        lettrane_set_warnings(${target})
        if(ARG_POSITION_INDEPENDENT AND NOT EMSCRIPTEN)
            set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
            # Nothing of ours is meant to be replaced from outside: a function
            # may then be inlined into its neighbours, as without -fPIC.
            target_compile_options(${target} PRIVATE -fno-semantic-interposition)
        endif()
    endif()
    add_library(Lettrane::${name} ALIAS ${target})
endfunction()

# lettrane_add_test(name SOURCES a.cpp ... [LIBS lib ...] [QT])
# A GoogleTest executable (or a QtTest one with QT) registered with CTest.
function(lettrane_add_test name)
    cmake_parse_arguments(ARG "QT" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    lettrane_set_warnings(${name})
    lettrane_add_version_note(${name})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
    # What a test puts before a program of ours that it starts: nothing, or
    # in a cross build the emulator that runs the tests themselves.
    list(JOIN CMAKE_CROSSCOMPILING_EMULATOR " " lanceur)
    if(lanceur)
        string(APPEND lanceur " ")
    endif()
    target_compile_definitions(${name} PRIVATE LETTRANE_TEST_LAUNCHER="${lanceur}")
    if(ARG_QT)
        target_link_libraries(${name} PRIVATE Qt6::Test)
        add_test(NAME ${name} COMMAND ${name})
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    else()
        target_link_libraries(${name} PRIVATE GTest::gtest GTest::gtest_main)
        gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
    endif()
endfunction()

# lettrane_add_version_note(target [VERSION a.b.c.d]): the version note that
# every executable of ours carries.
include(LettraneVersionNote)
