# With VORN_FUZZ the lesson reader and interpreter are built for libFuzzer (clang): every target
# is instrumented for coverage, AddressSanitizer and UndefinedBehaviorSanitizer, and fuzz/ adds
# the fuzz target. A compiler without libFuzzer builds no fuzz target.
option(VORN_FUZZ "Build the libFuzzer target of the lessons under fuzz/ (needs clang)" OFF)
set(VORN_MET_FUZZER OFF)
if(VORN_FUZZ)
  include(CheckCXXSourceCompiles)
  set(CMAKE_REQUIRED_FLAGS -fsanitize=fuzzer)
  check_cxx_source_compiles(
    "#include <cstddef>\n#include <cstdint>\nextern \"C\" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) { return 0; }"
    VORN_LIBFUZZER_WERKT)
  unset(CMAKE_REQUIRED_FLAGS)
  if(VORN_LIBFUZZER_WERKT)
    set(VORN_MET_FUZZER ON)
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
  else()
    message(STATUS "The compiler has no libFuzzer; the lesson fuzzer is not built")
  endif()
endif()
