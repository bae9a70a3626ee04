# Source folders of the one library, in layering order. A folder joins the list
# when its first source arrives.
set(LANTARA_FOLDERS
    base
    app
    device
    engine/personality
    engine/fixture
    engine/programmer
    engine/cue
    engine/network
    engine/matrix
    engine/action
    engine/input
    engine/dashboard
    engine/core
    proxy
    gui/toolkit
    shell
)

# Sources are collected per folder at configure time; `make` reconfigures on
# every run, so a new file is picked up without editing a list.
function(lantara_add_folder target folder)
    file(GLOB sources
        ${CMAKE_SOURCE_DIR}/${folder}/*.cpp
        ${CMAKE_SOURCE_DIR}/${folder}/*.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    target_sources(${target} PRIVATE ${sources})
endfunction()

function(lantara_copy_resources target)
    set(src ${CMAKE_SOURCE_DIR}/resources)
    if(NOT EXISTS ${src})
        return()
    endif()
    file(GLOB_RECURSE files RELATIVE ${src} ${src}/*)
    set(outputs)
    foreach(f IN LISTS files)
        set(out ${CMAKE_BINARY_DIR}/${f})
        add_custom_command(OUTPUT ${out}
            COMMAND ${CMAKE_COMMAND} -E copy_if_different ${src}/${f} ${out}
            DEPENDS ${src}/${f}
            VERBATIM)
        list(APPEND outputs ${out})
    endforeach()
    add_custom_target(${target}_resources ALL DEPENDS ${outputs})
    add_dependencies(${target} ${target}_resources)
endfunction()
