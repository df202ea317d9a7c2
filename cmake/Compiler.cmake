# How everything is compiled, and the two functions that declare a layer and a program.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}")

set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_SANITIZE
    "-O1 -g1 -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all")

option(QA_WARNINGS_AS_ERRORS "Fail the build on a warning" OFF)
# Fused multiply-adds would make a repeated run differ between processors.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off
    $<$<BOOL:${QA_WARNINGS_AS_ERRORS}>:-Werror>)

find_program(QA_CCACHE ccache)
if(QA_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime "${QA_CCACHE}")
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
endif()

find_program(QA_MOLD mold)
if(QA_MOLD)
    add_link_options(-fuse-ld=mold)
endif()

set(QA_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <filesystem> <functional> <map> <memory> <optional> <span> <string>
    <unordered_map> <variant> <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Every source under the given folders but a main.cpp, as an object library: components register themselves, and a
# static library would drop those that only content names.
function(qa_add_layer name)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} OBJECT ${sources})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} PUBLIC fmt::fmt glm::glm)
    target_precompile_headers(${name} PRIVATE ${QA_COMMON_HEADERS})
    set_property(GLOBAL APPEND PROPERTY QA_LAYERS ${name})
endfunction()

# The sources that match `pattern`, in its folder or below, linked with all the layers declared so far.
function(qa_add_program name pattern)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${pattern}")
    get_property(layers GLOBAL PROPERTY QA_LAYERS)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${layers})
endfunction()
