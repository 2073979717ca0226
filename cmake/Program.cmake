# talvoren_program(NAME <exe> CLASS <C++ class> HEADER <include path>
#                  LOCATION root|program|bonuz SOURCES ... [TESTS ...] [LIBS ...])
# One program: a library with its window, handlers and tables; the executable
# laid out in the suite folder as a disc holds it; its driver tests; and its
# place in the suite-wide random-input test.
set(TALVOREN_SUITE_DIR ${CMAKE_BINARY_DIR}/suite)
set(TALVOREN_CMAKE_DIR ${CMAKE_CURRENT_LIST_DIR})

# In the sanitizer build every program carries the leak suppressions of
# lsan_suppressions.txt, however it is started.
if(TALVOREN_SANITIZE)
  set(suppressions ${CMAKE_CURRENT_LIST_DIR}/lsan_suppressions.txt)
  file(READ ${suppressions} TALVOREN_LSAN_SUPPRESSIONS)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${suppressions})
  configure_file(${CMAKE_CURRENT_LIST_DIR}/lsan_suppressions.cpp.in ${CMAKE_BINARY_DIR}/lsan_suppressions.cpp @ONLY)
  add_library(talvoren_lsan_suppressions OBJECT ${CMAKE_BINARY_DIR}/lsan_suppressions.cpp)
endif()

function(talvoren_program)
  cmake_parse_arguments(P "" "NAME;CLASS;HEADER;LOCATION" "SOURCES;TESTS;LIBS" ${ARGN})
  string(TOLOWER ${P_NAME} lower)
  add_library(${lower}_lib STATIC ${P_SOURCES})
  target_link_libraries(${lower}_lib PUBLIC frame ${P_LIBS})

  if(P_LOCATION STREQUAL "root")
    set(out ${TALVOREN_SUITE_DIR})
  elseif(P_LOCATION STREQUAL "bonuz")
    set(out ${TALVOREN_SUITE_DIR}/program/bonuz)
  else()
    set(out ${TALVOREN_SUITE_DIR}/program)
  endif()
  if(TARGET frame_sdl)
    set(PROGRAM_CLASS ${P_CLASS})
    set(PROGRAM_HEADER ${P_HEADER})
    configure_file(${TALVOREN_CMAKE_DIR}/program_main.cpp.in ${CMAKE_CURRENT_BINARY_DIR}/${lower}_main.cpp @ONLY)
    add_executable(${lower}_exe ${CMAKE_CURRENT_BINARY_DIR}/${lower}_main.cpp)
    target_link_libraries(${lower}_exe PRIVATE ${lower}_lib frame_sdl)
    if(TALVOREN_SANITIZE)
      target_link_libraries(${lower}_exe PRIVATE talvoren_lsan_suppressions)
    endif()
    set_target_properties(${lower}_exe PROPERTIES OUTPUT_NAME ${P_NAME} RUNTIME_OUTPUT_DIRECTORY ${out})
  endif()

  if(P_TESTS)
    add_executable(${lower}_tests ${P_TESTS})
    target_link_libraries(${lower}_tests PRIVATE ${lower}_lib frame_testing GTest::gtest_main)
    add_test(NAME ${lower} COMMAND ${lower}_tests)
  endif()
  set_property(GLOBAL APPEND PROPERTY TALVOREN_PROGRAMS "${P_NAME}|${P_CLASS}|${P_HEADER}|${lower}_lib")
endfunction()
