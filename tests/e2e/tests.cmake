# End-to-end tests: the real executable in a private Xvfb server, driven with xdotool and Xlib.
# Each tests/e2e/test_<name>.py is one CTest test, e2e_<name>.
file(GLOB e2e_scripts CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/test_*.py)
foreach(script ${e2e_scripts})
  get_filename_component(name ${script} NAME_WE)
  string(REGEX REPLACE "^test_" "e2e_" name ${name})
  add_test(NAME ${name} COMMAND /usr/bin/python3 ${script} -v)
  set_tests_properties(${name} PROPERTIES TIMEOUT 300 LABELS e2e
    ENVIRONMENT "QUORVEL_EXECUTABLE=$<TARGET_FILE:quorvel>;PYTHONDONTWRITEBYTECODE=1")
endforeach()
