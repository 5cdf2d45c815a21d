# Shared compile settings and the helpers every folder uses.

add_library(slice_options INTERFACE)
target_compile_options(slice_options INTERFACE -Wall -Wextra -Wpedantic
  $<$<COMPILE_LANGUAGE:CXX>:-Wno-missing-field-initializers>)
target_compile_features(slice_options INTERFACE cxx_std_20)
target_link_options(slice_options INTERFACE -Wl,--no-as-needed)
target_compile_definitions(slice_options INTERFACE
  SLICE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")

if(SLICE_WERROR)
  target_compile_options(slice_options INTERFACE -Werror)
endif()

if(SLICE_SANITIZE)
  set(_san -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_compile_options(slice_options INTERFACE ${_san})
  target_link_options(slice_options INTERFACE ${_san})
endif()

# The tests' own code: GCC 12's flow warnings (restrict, bounds, overflow,
# maybe-uninitialized) misfire on the tests' inlined string and vector
# building once optimised; the Debug build still checks that code with them.
add_library(slice_test_options INTERFACE)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(slice_test_options INTERFACE
    $<$<NOT:$<CONFIG:Debug>>:-Wno-restrict -Wno-stringop-overflow -Wno-array-bounds -Wno-maybe-uninitialized>)
endif()

# slice_library(<target> [SOURCES...] [DEPS ...] [PRIVATE_DEPS ...])
# One library target per folder; sources default to every .cpp below the
# calling folder, headers are public from the folder's parent include root.
function(slice_library target)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  if(NOT ARG_SOURCES AND NOT "SOURCES" IN_LIST ARGN)
    file(GLOB_RECURSE ARG_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  if(NOT ARG_SOURCES)
    # A folder with headers only so far.
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE slice_options ${ARG_DEPS})
    return()
  endif()
  # Shared, so that every component's registration runs even when only
  # data names the component.
  add_library(${target} SHARED ${ARG_SOURCES})
  # Every symbol resolves within the library and its own deps, so a layer
  # cannot lean on a library above it.
  target_link_options(${target} PRIVATE -Wl,--no-undefined)
  # A library's calls into its own functions bind inside it at link time:
  # the loader then resolves far fewer symbols at start-up. Data (statics
  # of inline functions among them) still has one copy per process.
  target_link_options(${target} PRIVATE -Wl,-Bsymbolic-functions)
  # One folder for every library: the programs' search path is that one
  # folder, so the loader does not try each library's name in thirty.
  set_target_properties(${target} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC slice_options ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()

# slice_test(<target> LABEL <label> [SOURCES...] DEPS ...)
# One GoogleTest executable per subsystem, labelled with its folder name.
function(slice_test target)
  cmake_parse_arguments(ARG "" "LABEL" "SOURCES;DEPS" ${ARGN})
  if(NOT ARG_SOURCES)
    file(GLOB_RECURSE ARG_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  if(NOT ARG_SOURCES)
    return()
  endif()
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE slice_options slice_test_options test_support ${ARG_DEPS} GTest::gtest GTest::gmock)
  gtest_discover_tests(${target}
    PROPERTIES LABELS ${ARG_LABEL}
               ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy"
    DISCOVERY_TIMEOUT 60)
endfunction()

# slice_bench(<target> SOURCES... DEPS ... [SMOKE_ARGS ...])
# With the tests on, each benchmark is also a test of label "bench" that runs
# it once, briefly (SMOKE_ARGS narrow what it runs): it must exit 0 and report
# no error; no time is checked.
function(slice_bench target)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;SMOKE_ARGS" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE slice_options ${ARG_DEPS} bench_support benchmark::benchmark)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  set_property(GLOBAL APPEND PROPERTY SLICE_BENCHMARKS ${target})
  if(SLICE_TESTS)
    add_test(NAME bench.${target} COMMAND ${target} --benchmark_min_time=0 ${ARG_SMOKE_ARGS})
    set_tests_properties(bench.${target} PROPERTIES LABELS bench TIMEOUT 600)
  endif()
endfunction()
