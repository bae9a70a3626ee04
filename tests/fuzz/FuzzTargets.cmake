# The table of fuzz targets (targets.txt beside this file), read by the
# libFuzzer build and the seed replays of the test tree alike.

# Sets LANTARA_FUZZ_TARGETS to the names and, for each name,
# LANTARA_FUZZ_SOURCE_<name>, LANTARA_FUZZ_SEEDS_<name> (from the checkout's
# root) and LANTARA_FUZZ_BUILD_<name>.
function(lantara_read_fuzz_targets)
    set(table ${CMAKE_SOURCE_DIR}/tests/fuzz/targets.txt)
    set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table})
    file(STRINGS ${table} lines REGEX "^[a-z]")
    set(names)
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "[ \t]+" ";" fields "${line}")
        list(LENGTH fields count)
        if(NOT count EQUAL 4)
            message(FATAL_ERROR "${table}: a line needs a name, a source, a seed folder and a build: ${line}")
        endif()
        list(GET fields 0 name)
        list(GET fields 1 source)
        list(GET fields 2 seeds)
        list(GET fields 3 build)
        if(NOT build MATCHES "^(library|resources|alone)$")
            message(FATAL_ERROR "${table}: ${name} builds as library, resources or alone, not ${build}")
        endif()
        list(APPEND names ${name})
        set(LANTARA_FUZZ_SOURCE_${name} ${source} PARENT_SCOPE)
        set(LANTARA_FUZZ_SEEDS_${name} ${seeds} PARENT_SCOPE)
        set(LANTARA_FUZZ_BUILD_${name} ${build} PARENT_SCOPE)
    endforeach()
    set(LANTARA_FUZZ_TARGETS ${names} PARENT_SCOPE)
endfunction()

# The executable `executable` of the target `name` from its source and the
# further sources given, as the table says it builds; the caller adds
# libFuzzer.
function(lantara_fuzz_executable executable name)
    set(folder ${CMAKE_SOURCE_DIR}/tests/fuzz)
    add_executable(${executable} ${folder}/${LANTARA_FUZZ_SOURCE_${name}} ${ARGN})
    lantara_warnings(${executable})
    if(LANTARA_FUZZ_BUILD_${name} STREQUAL "alone")
        # The page's reading of typed places needs nothing else of the
        # library, so it builds alone from its few sources.
        if(NOT name STREQUAL "location_text")
            message(FATAL_ERROR "tests/fuzz/FuzzTargets.cmake names no sources for ${name}")
        endif()
        target_sources(${executable} PRIVATE ${CMAKE_SOURCE_DIR}/gui/screens/options/LocationText.cpp
            ${CMAKE_SOURCE_DIR}/base/NumberText.cpp ${CMAKE_SOURCE_DIR}/base/Tvar.cpp)
        target_include_directories(${executable} PRIVATE ${CMAKE_SOURCE_DIR})
    else()
        target_link_libraries(${executable} PRIVATE lantara)
    endif()
    if(LANTARA_FUZZ_BUILD_${name} STREQUAL "resources")
        add_dependencies(${executable} LantaraPro_resources)
    endif()
endfunction()
