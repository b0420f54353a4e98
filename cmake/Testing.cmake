# project_add_gtest(NAME <target> SOURCES <files...> LIBS <targets...> [TIMEOUT <seconds>] [WHOLE])
# A GoogleTest executable run offscreen, labelled "unit". Its cases are
# discovered and run one process each, so that a crash names its case and, in
# the sanitizer build, each case is checked for leaks when its process ends.
# WHOLE registers the executable as one test instead: for groups of pure rules
# whose cases take less time than starting a process for each. TIMEOUT limits
# each registered test (a case, or the whole executable). A case of a
# parameterised suite is named by its parameter's name (or index), never by
# the printed bytes of its value, so the names stay short (NO_PRETTY_VALUES).
# (Properties here take one value each: a ";" would split the list.)
function(project_add_gtest)
  cmake_parse_arguments(T "WHOLE" "NAME;TIMEOUT" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE project_options ${T_LIBS})
  set(limit)
  if(T_TIMEOUT)
    set(limit TIMEOUT ${T_TIMEOUT})
  endif()
  if(T_WHOLE)
    add_test(NAME ${T_NAME} COMMAND ${T_NAME})
    set_tests_properties(${T_NAME} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS unit ${limit})
  else()
    gtest_discover_tests(${T_NAME}
      DISCOVERY_TIMEOUT 60
      NO_PRETTY_VALUES
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
                 LABELS unit ${limit})
  endif()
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

# project_add_as_user_test(NAME <test> TARGET <gtest target> FILTER <gtest filter>)
# The cases of a GoogleTest executable that need an ordinary user (root reads
# a file without read permission), run again as nobody when the tests run as
# root, where the ordinary run skips them; skipped when not root.
function(project_add_as_user_test)
  cmake_parse_arguments(T "" "NAME;TARGET;FILTER" "" ${ARGN})
  add_test(NAME ${T_NAME}
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/as-ordinary-user.sh $<TARGET_FILE:${T_TARGET}>
            --gtest_filter=${T_FILTER})
  set_tests_properties(${T_NAME} PROPERTIES
    SKIP_RETURN_CODE 77 LABELS unit TIMEOUT 120 ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
