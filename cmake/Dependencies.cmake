# The libraries and fonts of the system. scripts/setup installs them.

find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer SDL2_ttf)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)

find_package(benchmark REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(GTest REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)
find_package(spdlog REQUIRED)
find_package(Threads REQUIRED)

find_library(QA_CSV_LIBRARY csv REQUIRED)
add_library(Csv::Csv INTERFACE IMPORTED)
target_link_libraries(Csv::Csv INTERFACE "${QA_CSV_LIBRARY}")

find_library(QA_RECAST_LIBRARY Recast REQUIRED)
find_library(QA_DETOUR_LIBRARY Detour REQUIRED)
add_library(Recast::Recast INTERFACE IMPORTED)
target_link_libraries(Recast::Recast INTERFACE "${QA_RECAST_LIBRARY}" "${QA_DETOUR_LIBRARY}")

function(qa_find_font variable file package)
    if(NOT EXISTS "${${variable}}")
        file(GLOB_RECURSE found "/usr/share/fonts/${file}" "/usr/local/share/fonts/${file}")
        if(NOT found)
            message(FATAL_ERROR "The font ${file} is missing: install ${package}, or set ${variable} to its path.")
        endif()
        list(GET found 0 first)
        set(${variable} "${first}" CACHE FILEPATH "Path of ${file}" FORCE)
    endif()
endfunction()

qa_find_font(QA_FONT_BLACK Roboto-Black.ttf fonts-roboto-unhinted)
qa_find_font(QA_FONT_MEDIUM Roboto-Medium.ttf fonts-roboto-unhinted)
qa_find_font(QA_FONT_EMOJI NotoColorEmoji.ttf fonts-noto-color-emoji)
