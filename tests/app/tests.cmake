# The reminder watch must fire whatever the system's locale: run it again under a 24-hour one,
# and once more with the first screen to the right of another, where alerts must stay on it.
foreach(variant de twoScreens)
  set(platform offscreen)
  set(language LANG=C\;LC_ALL=C)
  if(variant STREQUAL de)
    set(language LANG=de_DE.UTF-8\;LC_ALL=de_DE.UTF-8\;QUORVEL_TEST_LOCALE=de_DE)
  else()
    set(platform offscreen:configfile=${CMAKE_CURRENT_LIST_DIR}/two-screens.json)
  endif()
  set(name tst_ReminderWatch_${variant})
  add_test(NAME ${name} COMMAND ${QUORVEL_TEST_RUNNER} $<TARGET_FILE:tst_ReminderWatch>)
  set_tests_properties(${name} PROPERTIES TIMEOUT 300 ENVIRONMENT
    "QT_QPA_PLATFORM=${platform};QT_STYLE_OVERRIDE=Fusion;${language};XDG_CONFIG_HOME=${CMAKE_CURRENT_BINARY_DIR}/home-${name}/.config;HOME=${CMAKE_CURRENT_BINARY_DIR}/home-${name}")
endforeach()
