# Warnings are on for every target of ours and must stay clean; the test command's builds make
# them errors (EGGCLIMB_WERROR).
function(eggclimb_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(EGGCLIMB_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # GCC 12's optimiser reports std::string appends inlined from libstdc++ as writes out of bounds
    # (known false reports); the sanitizer builds check bounds for real.
    target_compile_options(${target} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread -Wno-restrict>)
  endif()
endfunction()

# Adds a static library made of every .cpp below the current directory. The platform back ends
# (sdl/, jni/) are built as libraries of their own. The filter looks at paths relative to this
# directory, so a checkout lying below a folder named sdl or jni still finds its sources.
function(eggclimb_library name)
  file(GLOB_RECURSE relative_sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER relative_sources EXCLUDE REGEX "(^|/)(sdl|jni)/")
  list(TRANSFORM relative_sources PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ OUTPUT_VARIABLE sources)
  if(NOT sources)
    # An area with no code yet still links: give it an empty unit.
    set(stub ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    file(WRITE ${stub} "// empty\n")
    set(sources ${stub})
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  eggclimb_warnings(${name})
  eggclimb_precompiled_headers(${name})
endfunction()

# The heavy headers almost every unit includes, compiled once per target: this roughly halves
# a clean build on a two-core machine. Off for the lint build: clang-tidy cannot read gcc's
# precompiled headers.
function(eggclimb_precompiled_headers target)
  if(NOT EGGCLIMB_PCH)
    return()
  endif()
  target_precompile_headers(${target} PRIVATE
    <algorithm> <functional> <map> <memory> <string> <string_view> <unordered_map> <vector>
    <nlohmann/json.hpp> <spdlog/fmt/fmt.h> ${ARGN})
endfunction()
