# The layers from the bottom, each one static library `lantara_<layer>` of
# every source under its folder, linked against the layer right below it
# (and so all below that). A call from a lower layer into a higher one fails
# to link: what a layer needs from above is an interface it owns and the
# higher layer fills in. scripts/check-layers holds the same order for the
# includes. Two layers of one rank, proxy and toolkit, sit above the engine;
# the toolkit needs nothing of it and links only the layers below the engine.
set(LANTARA_LAYERS base app media engine proxy toolkit screens shell)
set(LANTARA_LAYER_FOLDER_base base)
set(LANTARA_LAYER_FOLDER_app app)
set(LANTARA_LAYER_FOLDER_media media)
set(LANTARA_LAYER_FOLDER_engine engine)
set(LANTARA_LAYER_FOLDER_proxy proxy)
set(LANTARA_LAYER_FOLDER_toolkit gui/toolkit)
set(LANTARA_LAYER_FOLDER_screens gui/screens)
set(LANTARA_LAYER_FOLDER_shell shell)
set(LANTARA_LAYER_BELOW_app base)
set(LANTARA_LAYER_BELOW_media app)
set(LANTARA_LAYER_BELOW_engine media)
set(LANTARA_LAYER_BELOW_proxy engine)
set(LANTARA_LAYER_BELOW_toolkit media)
set(LANTARA_LAYER_BELOW_screens proxy toolkit)
set(LANTARA_LAYER_BELOW_shell screens)

# X11's headers define None, Bool, Status and more as macros, which would
# meet every source of a batch: the one source that reads the X server's
# event times is compiled alone.
set_source_files_properties(${CMAKE_SOURCE_DIR}/shell/App2ServerTime.cpp PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)

# The engine's areas from the bottom, one rank per entry (areas of one rank
# joined by commas), as scripts/check-layers states them: the order written
# once, for the includes and the build alike.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
execute_process(COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/scripts/check-layers --print-areas
    OUTPUT_VARIABLE LANTARA_AREA_RANKS OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE " " "," LANTARA_AREA_RANKS "${LANTARA_AREA_RANKS}")
string(REPLACE "\n" ";" LANTARA_AREA_RANKS "${LANTARA_AREA_RANKS}")
set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/scripts/check-layers)

# The rank of an engine area in LANTARA_AREA_RANKS; -1 for a folder that is
# no area.
function(lantara_area_rank out area)
    set(rank 0)
    foreach(areas IN LISTS LANTARA_AREA_RANKS)
        string(REPLACE "," ";" areas "${areas}")
        if(area IN_LIST areas)
            set(${out} ${rank} PARENT_SCOPE)
            return()
        endif()
        math(EXPR rank "${rank} + 1")
    endforeach()
    set(${out} -1 PARENT_SCOPE)
endfunction()

# The engine layer as one static library per area, `lantara_engine_<area>`,
# linked against the areas of the rank right below it (the lowest against
# the layers below the engine), so that a call climbing the areas fails to
# link as it does between layers; `lantara_engine` is the whole engine.
function(lantara_engine_areas below)
    set(lower ${below})
    foreach(areas IN LISTS LANTARA_AREA_RANKS)
        string(REPLACE "," ";" areas "${areas}")
        set(rank_targets)
        foreach(area IN LISTS areas)
            set(target lantara_engine_${area})
            lantara_layer_sources(sources engine/${area})
            if(sources)
                add_library(${target} STATIC ${sources})
                lantara_warnings(${target})
                lantara_unity(${target})
                target_link_libraries(${target} PUBLIC ${lower})
            else()
                add_library(${target} INTERFACE)
                target_link_libraries(${target} INTERFACE ${lower})
            endif()
            list(APPEND rank_targets ${target})
        endforeach()
        set(lower ${rank_targets})
    endforeach()
    add_library(lantara_engine INTERFACE)
    target_link_libraries(lantara_engine INTERFACE ${lower})
endfunction()

# Sources are collected at configure time; `make` reconfigures on every run,
# so a new file is picked up without editing a list.
function(lantara_layer_sources out folder)
    file(GLOB_RECURSE sources
        ${CMAKE_SOURCE_DIR}/${folder}/*.cpp
        ${CMAKE_SOURCE_DIR}/${folder}/*.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    # A module folder is loaded on demand, not linked (CMakeLists.txt).
    list(FILTER sources EXCLUDE REGEX "/module/")
    list(SORT sources)
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# The warnings every target of the project's own sources is built with; system
# headers stay quiet, since their folders are included as SYSTEM.
function(lantara_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    if(LANTARA_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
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
    lantara_copy_fonts(outputs)
    add_custom_target(${target}_resources ALL DEPENDS ${outputs})
    add_dependencies(${target} ${target}_resources)
endfunction()

# Compiles the target's sources in batches of LANTARA_UNITY_BATCH, each batch a
# generated file that includes them. The batch files name the sources relative
# to the checkout, found through its include folder, so a clone in another
# folder writes the same files and still hits the compiler cache (CMake's own
# unity build writes absolute paths). A source with SKIP_UNITY_BUILD_INCLUSION
# stays on its own.
function(lantara_unity target)
    if(NOT LANTARA_UNITY)
        return()
    endif()
    get_target_property(sources ${target} SOURCES)
    set(kept)
    set(batches)
    set(content "")
    set(count 0)
    set(index 0)
    foreach(source IN LISTS sources)
        get_filename_component(path ${source} ABSOLUTE)
        get_source_file_property(skip ${source} SKIP_UNITY_BUILD_INCLUSION)
        if(NOT path MATCHES "\\.cpp$" OR skip)
            list(APPEND kept ${source})
            continue()
        endif()
        file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${path})
        string(APPEND content "#include \"${relative}\"\n")
        math(EXPR count "${count} + 1")
        if(count EQUAL LANTARA_UNITY_BATCH)
            set(batch ${CMAKE_CURRENT_BINARY_DIR}/unity/${target}_${index}.cpp)
            file(CONFIGURE OUTPUT ${batch} CONTENT "${content}" @ONLY)
            list(APPEND batches ${batch})
            set(content "")
            set(count 0)
            math(EXPR index "${index} + 1")
        endif()
    endforeach()
    if(count GREATER 0)
        set(batch ${CMAKE_CURRENT_BINARY_DIR}/unity/${target}_${index}.cpp)
        file(CONFIGURE OUTPUT ${batch} CONTENT "${content}" @ONLY)
        list(APPEND batches ${batch})
    endif()
    set_property(TARGET ${target} PROPERTY SOURCES ${kept} ${batches})
endfunction()
