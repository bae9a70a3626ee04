# Every library the program uses comes from the system's packages
# (scripts/install-deps). Imported targets keep their headers SYSTEM, so
# warnings stay limited to project code.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

find_package(Boost 1.74 REQUIRED COMPONENTS regex date_time)

pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_NET REQUIRED IMPORTED_TARGET SDL2_net)
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(SDL2_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(TINYXML REQUIRED IMPORTED_TARGET tinyxml)
pkg_check_modules(ZLIB REQUIRED IMPORTED_TARGET zlib)
pkg_check_modules(MINIZIP REQUIRED IMPORTED_TARGET minizip)
pkg_check_modules(KISSFFT REQUIRED IMPORTED_TARGET kissfft-float)
pkg_check_modules(PORTAUDIO REQUIRED IMPORTED_TARGET portaudio-2.0)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)

# PortMidi and the split OpenCV packages ship no pkg-config or CMake files.
function(lantara_find_plain_library name header suffix)
    find_path(${name}_INCLUDE ${header} PATH_SUFFIXES ${suffix} REQUIRED)
    add_library(lantara::${name} INTERFACE IMPORTED GLOBAL)
    target_include_directories(lantara::${name} SYSTEM INTERFACE ${${name}_INCLUDE})
    # Debian keeps architecture-specific headers (OpenCV's cvconfig.h) apart.
    set(arch_include /usr/include/${CMAKE_LIBRARY_ARCHITECTURE}/${suffix})
    if(suffix AND EXISTS ${arch_include})
        target_include_directories(lantara::${name} SYSTEM INTERFACE ${arch_include})
    endif()
    foreach(lib IN LISTS ARGN)
        find_library(${name}_${lib}_LIBRARY ${lib} REQUIRED)
        target_link_libraries(lantara::${name} INTERFACE ${${name}_${lib}_LIBRARY})
    endforeach()
endfunction()
lantara_find_plain_library(portmidi portmidi.h "" portmidi porttime)
lantara_find_plain_library(opencv opencv2/core.hpp opencv4 opencv_core opencv_imgproc)
# Video input brings in some 240 libraries (codecs, GDAL, GDCM, poppler):
# only the module loaded at the first video open links it, and the tests
# and benchmarks that write videos.
lantara_find_plain_library(opencv_videoio opencv2/videoio.hpp opencv4 opencv_videoio)

# Only what the code calls is linked; a library joins here with its first caller.
function(lantara_link_dependencies target)
    target_link_libraries(${target} PUBLIC
        Boost::regex
        Boost::date_time
        PkgConfig::SDL2
        PkgConfig::SDL2_NET
        PkgConfig::SDL2_TTF
        PkgConfig::SDL2_IMAGE
        PkgConfig::SDL2_MIXER
        PkgConfig::TINYXML
        PkgConfig::MINIZIP
        PkgConfig::ZLIB
        PkgConfig::CURL
        PkgConfig::KISSFFT
        PkgConfig::PORTAUDIO
        lantara::opencv
        lantara::portmidi
        Threads::Threads)
endfunction()

# The program asks for the fonts "Arial" and "arial-unicode-ms", which are not
# free. Free fonts from the system's packages (scripts/install-deps) stand in,
# copied unmodified and with their licence texts: Liberation Sans, metrically
# compatible with the first, and DejaVu Sans for its wide Unicode coverage.
set(LANTARA_FONT_COPIES
    /usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf Arial.ttf
    /usr/share/doc/fonts-liberation2/copyright LICENSE-LiberationSans.txt
    /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf arial-unicode-ms.ttf
    /usr/share/doc/fonts-dejavu-core/copyright LICENSE-DejaVuSans.txt)

# Appends to the named list the copies in the "fonts" folder beside the program.
function(lantara_copy_fonts list_name)
    set(copies ${LANTARA_FONT_COPIES})
    set(result ${${list_name}})
    while(copies)
        list(POP_FRONT copies from to)
        if(NOT EXISTS ${from})
            message(FATAL_ERROR "${from} is missing: run scripts/install-deps")
        endif()
        set(out ${CMAKE_BINARY_DIR}/fonts/${to})
        add_custom_command(OUTPUT ${out}
            COMMAND ${CMAKE_COMMAND} -E copy_if_different ${from} ${out}
            DEPENDS ${from}
            VERBATIM)
        list(APPEND result ${out})
    endwhile()
    set(${list_name} ${result} PARENT_SCOPE)
endfunction()
