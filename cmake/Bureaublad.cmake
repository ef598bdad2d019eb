# The desktop program from outside: the end-to-end test of the real executable under Xvfb, and
# a file naming the built programs for the scripts that start them (voorbeeld.sh, screenshots.sh).
if(NOT TARGET velmora)
  return()
endif()

file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/velmora-programmas.sh CONTENT
"velmora='$<TARGET_FILE:velmora>'
velmora_genereer='$<TARGET_FILE:velmora-genereer>'
velmora_voorbeeld='$<TARGET_FILE:velmora-voorbeeld>'
")

# Under the sanitizers the program's exit would also report the leaks of the system libraries
# it loads (fontconfig, D-Bus), so the end-to-end test runs on the plain builds.
option(VELMORA_E2E "Register the end-to-end test of the desktop program in ctest" ON)
if(VELMORA_E2E AND VELMORA_TESTS AND NOT VELMORA_SANITIZE AND NOT VELMORA_FUZZ)
  add_test(NAME e2e.wizard
    COMMAND bash ${PROJECT_SOURCE_DIR}/tests/e2e/start.sh
            $<TARGET_FILE:velmora> $<TARGET_FILE:velmora-voorbeeld> ${PROJECT_BINARY_DIR}/e2e)
  set_tests_properties(e2e.wizard PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300 LABELS e2e)
  # Letters of many scripts and emoji typed into the wizard, read back in headless Chromium.
  add_test(NAME e2e.tekens
    COMMAND bash ${PROJECT_SOURCE_DIR}/tests/e2e/start.sh tekens.py
            $<TARGET_FILE:velmora> $<TARGET_FILE:velmora-voorbeeld> ${PROJECT_BINARY_DIR}/e2e-tekens)
  set_tests_properties(e2e.tekens PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300 LABELS e2e)
endif()
