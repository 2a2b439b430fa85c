# One libFuzzer program per fuzz/NAME.cpp, called fuzz_NAME; its seed inputs are in fuzz/corpus/NAME.
file(GLOB KORVALEN_FUZZ_SOURCES CONFIGURE_DEPENDS fuzz/*.cpp)
foreach(source ${KORVALEN_FUZZ_SOURCES})
  get_filename_component(name ${source} NAME_WE)
  add_executable(fuzz_${name} ${source})
  target_link_libraries(fuzz_${name} PRIVATE korvalen_core)
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  # What only a libFuzzer program has (a target's own mutator calling back into libFuzzer's).
  target_compile_definitions(fuzz_${name} PRIVATE KORVALEN_LIBFUZZER)
endforeach()
