# Warnings are on for every target of ours and must stay clean.
function(eggclimb_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
endfunction()

# Adds a static library made of every .cpp below the current directory.
function(eggclimb_library name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX ".*/(sdl|jni)/.*")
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
# a clean build on a two-core machine.
function(eggclimb_precompiled_headers target)
  target_precompile_headers(${target} PRIVATE
    <algorithm> <functional> <map> <memory> <string> <string_view> <unordered_map> <vector>
    <nlohmann/json.hpp> <spdlog/fmt/fmt.h> ${ARGN})
endfunction()
