# A locked card and a read-only documents folder through the real program under a window
# manager; it mounts, so it runs as root and is skipped elsewhere.
add_test(NAME LockedCardE2e COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/lockedcard/run.sh
         $<TARGET_FILE:rodemir> $<TARGET_FILE:samplecard> ${CMAKE_BINARY_DIR}/road-card)
set_tests_properties(LockedCardE2e PROPERTIES TIMEOUT 300 LABELS e2e RUN_SERIAL TRUE SKIP_RETURN_CODE 77)
