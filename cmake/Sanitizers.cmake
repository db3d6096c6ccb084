# Sanitizer builds. UBSan also checks float-to-int casts (1e300 into an int is undefined) and, with
# clang, integer conversions that lose value; any finding stops the program so tests fail on it.
if(EGGCLIMB_SANITIZE)
  set(eggclimb_ubsan undefined,float-cast-overflow)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    string(APPEND eggclimb_ubsan ",implicit-integer-truncation")
  endif()
  add_compile_options(-fsanitize=address,${eggclimb_ubsan} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,${eggclimb_ubsan})
endif()
# Fuzz builds (clang only, see tests/fuzz): every library gets libFuzzer's coverage hooks.
option(EGGCLIMB_FUZZ "Instrument the libraries for libFuzzer (clang)" OFF)
if(EGGCLIMB_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
if(EGGCLIMB_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()
