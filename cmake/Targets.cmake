include(GoogleTest)

set(PROGRAM_DIR ${PROJECT_BINARY_DIR}/bin)

# The sources of the current folder, with those of the named subfolders.
function(folder_sources result)
  set(patterns)
  foreach(folder . ${ARGN})
    list(APPEND patterns ${folder}/*.h ${folder}/*.cpp ${folder}/*.qrc)
  endforeach()
  file(GLOB sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Under Ninja, moc reruns only when a file that it read before has changed, so a header that a merge brings in would
# go unseen. When the list of sources changes, its record of the last run is dropped.
function(forget_moc_when_sources_change name sources)
  set(record ${CMAKE_CURRENT_BINARY_DIR}/${name}_sources.txt)
  set(old "")
  if(EXISTS ${record})
    file(READ ${record} old)
  endif()
  if(NOT old STREQUAL sources)
    file(WRITE ${record} "${sources}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp)
  endif()
endfunction()

# add_module(name [SHARED] [FOLDERS subfolder...] [DEPENDS target...] [PRIVATE target...]): the current folder as
# a library. DEPENDS are the libraries whose headers its headers include, which its users reach too; PRIVATE those
# that only its sources use. The layer test holds every include to these edges.
function(add_module name)
  cmake_parse_arguments(ARG "SHARED" "" "FOLDERS;DEPENDS;PRIVATE" ${ARGN})
  folder_sources(sources ${ARG_FOLDERS})
  if(ARG_SHARED)
    add_library(${name} SHARED ${sources})
    set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET default LIBRARY_OUTPUT_DIRECTORY ${PROGRAM_DIR})
  else()
    add_library(${name} STATIC ${sources})
  endif()
  set_target_properties(${name} PROPERTIES AUTOMOC ON AUTORCC ON)
  forget_moc_when_sources_change(${name} "${sources}")
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} PRIVATE ${ARG_PRIVATE})
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  set(folders ${folder})
  foreach(subfolder ${ARG_FOLDERS})
    list(APPEND folders ${folder}/${subfolder})
  endforeach()
  record_layer(${name} "${folders}" "${ARG_DEPENDS}" "${ARG_PRIVATE}")
endfunction()

# The layers as the layer test reads them, a line each: name, folders, public and private dependencies, split by `|`.
function(record_layer name folders public private)
  list(JOIN folders " " folders)
  list(JOIN public " " public)
  list(JOIN private " " private)
  set_property(GLOBAL APPEND PROPERTY TAVIK_LAYERS "${name}|${folders}|${public}|${private}")
endfunction()

function(write_layers path)
  get_property(layers GLOBAL PROPERTY TAVIK_LAYERS)
  list(JOIN layers "\n" text)
  file(WRITE ${path} "${text}\n")
endfunction()

# `programs` builds what a user needs, without tests and benchmarks.
add_custom_target(programs)

# add_program(Name library): the current folder's main.cpp on the library that holds the program.
function(add_program name library)
  add_executable(${name} main.cpp)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROGRAM_DIR})
  target_link_libraries(${name} PRIVATE ${library})
  add_dependencies(programs ${name})
endfunction()

# Tests and benchmarks stand beside the programs, because a program finds the others in its own folder.
function(add_harness name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;DEPENDS;RUNS" ${ARGN})
  folder_sources(sources ${ARG_FOLDERS})
  add_executable(${name} ${sources})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROGRAM_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS})
  if(ARG_RUNS)
    add_dependencies(${name} ${ARG_RUNS})
  endif()
endfunction()

# add_tests(name [GUI] [FOLDERS subfolder...] DEPENDS target... [RUNS program...]): the current folder's tests.
# With GUI, main makes a QApplication, so the tests can open windows.
function(add_tests name)
  cmake_parse_arguments(ARG "GUI" "" "" ${ARGN})
  add_harness(${name} ${ARG_UNPARSED_ARGUMENTS})
  # Tests with windows share one display, and so its focus and its clipboard: they take turns.
  set(properties)
  if(ARG_GUI)
    target_link_libraries(${name} PRIVATE gui_test_main test_main)
    set(properties PROPERTIES RESOURCE_LOCK display)
  else()
    target_link_libraries(${name} PRIVATE test_main)
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 TEST_PREFIX ${name}. ${properties})
endfunction()

# add_benchmark(name DEPENDS target... [RUNS program...]): the current folder's benchmarks.
function(add_benchmark name)
  add_harness(${name} ${ARGN})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/bench)
  target_link_libraries(${name} PRIVATE benchmark::benchmark)
endfunction()
