# project_add_gtest(NAME <target> SOURCES <files...> LIBS <targets...>)
# A GoogleTest executable run offscreen, its cases discovered one by one. In the
# sanitizer build each case is also checked for leaks when its process ends.
# (Properties here take one value each: a ";" would split the list.)
function(project_add_gtest)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE project_options ${T_LIBS})
  gtest_discover_tests(${T_NAME}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
               LABELS unit)
endfunction()

# project_add_display_test(NAME <target> SOURCES <files...> LIBS <targets...>)
# A GoogleTest executable that needs a real X server. It runs under its own
# Xvfb with the us,ru layouts; where no X server can be started the wrapper
# says so loudly and the test is reported as skipped.
function(project_add_display_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE project_options ${T_LIBS})
  add_test(NAME ${T_NAME}
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/with-xvfb.sh $<TARGET_FILE:${T_NAME}>)
  set_tests_properties(${T_NAME} PROPERTIES
    SKIP_RETURN_CODE 77 LABELS display TIMEOUT 300
    ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
endfunction()
