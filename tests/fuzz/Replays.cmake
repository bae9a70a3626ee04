# Every fuzz target built without libFuzzer, with the compiler and the
# sanitizers of the test tree, and one test, fuzz/NAME, that feeds it each
# file of its seed folder once (FuzzReplayMain.cpp): a target never stops
# building, and every input that once found a fault stays a test.
# Included from tests/CMakeLists.txt, which defines test_env.
include(${CMAKE_SOURCE_DIR}/tests/fuzz/FuzzTargets.cmake)
lantara_read_fuzz_targets()

# One copy of the main for all replays.
add_library(lantara_fuzz_replay_main OBJECT ${CMAKE_SOURCE_DIR}/tests/fuzz/FuzzReplayMain.cpp)
lantara_test_options(lantara_fuzz_replay_main)

foreach(name IN LISTS LANTARA_FUZZ_TARGETS)
    set(replay fuzz_replay_${name})
    lantara_fuzz_executable(${replay} ${name} $<TARGET_OBJECTS:lantara_fuzz_replay_main>)
    lantara_test_options(${replay})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
        target_compile_options(${replay} PRIVATE -Wno-restrict)
    endif()
    # As the test programs: no start-up relocation pass; beside the fuzz
    # targets' own place, which finds the fonts as `make fuzz` does.
    target_link_options(${replay} PRIVATE -no-pie)
    set_target_properties(${replay} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/fuzz)
    add_test(NAME fuzz/${name} COMMAND ${replay} ${CMAKE_SOURCE_DIR}/${LANTARA_FUZZ_SEEDS_${name}})
    # A seed that hangs fails rather than holding the suite.
    set_tests_properties(fuzz/${name} PROPERTIES ENVIRONMENT "${test_env}" TIMEOUT 120)
endforeach()
