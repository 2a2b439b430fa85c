# The fuzz targets of fuzz/*.cpp in the ordinary test build: each is linked with a small runner
# that feeds it its seeds and a fixed set of mutations of them, and becomes the test FuzzReplay.NAME.
# Targets whose inputs are slow run fewer, to keep each test to a few seconds under the sanitizers:
# a content input loads the whole content folder, a preferences input goes through the disk, and
# the JSON and sound seeds are large.
set(KORVALEN_FUZZ_REPLAY_MUTATIONS 2000 CACHE STRING "Mutations of each seed a fuzz replay test runs")
set(KORVALEN_FUZZ_REPLAY_MUTATIONS_content 5)
set(KORVALEN_FUZZ_REPLAY_MUTATIONS_preferences 300)
set(KORVALEN_FUZZ_REPLAY_MUTATIONS_json_text 1000)
set(KORVALEN_FUZZ_REPLAY_MUTATIONS_synth_text 500)
file(GLOB KORVALEN_FUZZ_REPLAY_SOURCES CONFIGURE_DEPENDS fuzz/*.cpp)
foreach(source ${KORVALEN_FUZZ_REPLAY_SOURCES})
  get_filename_component(name ${source} NAME_WE)
  add_executable(fuzz_replay_${name} ${source} fuzz/replay/ReplayMain.cpp)
  target_link_libraries(fuzz_replay_${name} PRIVATE korvalen_core)
  set(mutations ${KORVALEN_FUZZ_REPLAY_MUTATIONS})
  if(DEFINED KORVALEN_FUZZ_REPLAY_MUTATIONS_${name})
    set(mutations ${KORVALEN_FUZZ_REPLAY_MUTATIONS_${name}})
  endif()
  add_test(NAME FuzzReplay.${name}
    COMMAND fuzz_replay_${name} --mutations ${mutations} ${CMAKE_SOURCE_DIR}/fuzz/corpus/${name})
  set_tests_properties(FuzzReplay.${name} PROPERTIES ENVIRONMENT "ALSOFT_DRIVERS=null;SDL_AUDIODRIVER=dummy")
endforeach()
