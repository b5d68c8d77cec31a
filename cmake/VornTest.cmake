# vorn_add_test(NAME name SOURCES a.cpp ... LIBS lib ...)
# One Qt Test executable, one CTest entry, run on Qt's offscreen platform
# from the build directory. The program takes its picture bundle only from beside itself, so each
# test is told the bundle's place in the build tree as its application starts (ProefBundel.cpp).
function(vorn_add_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES} ${PROJECT_SOURCE_DIR}/tests/ProefBundel.cpp)
  vorn_warnings(${T_NAME})
  target_link_libraries(${T_NAME} PRIVATE Qt6::Test ${T_LIBS} vorn_platform)
  target_compile_definitions(${T_NAME} PRIVATE VORN_PROEF_BUNDEL="${CMAKE_BINARY_DIR}/vorn.rcc")
  # Helpers every test may use (Modaal.h).
  target_include_directories(${T_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  add_test(NAME ${T_NAME} COMMAND ${T_NAME} WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  # The sanitizers make the long statistical tests several times slower.
  set(grens 300)
  if(VORN_SANITIZE)
    set(grens 900)
  endif()
  set_tests_properties(${T_NAME} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;${VORN_SANITIZER_OMGEVING}"
    TIMEOUT ${grens})
endfunction()
