# Splits that fail or are cut short, through the real program under a window manager. The
# card cache is the road's: each runs alone, and the card writer keeps what it has written.
set(SPLIT_E2E_ARGS $<TARGET_FILE:rodemir> $<TARGET_FILE:samplecard> ${CMAKE_BINARY_DIR}/road-card)
add_test(NAME SplitFailureE2e COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/split/run.sh ${SPLIT_E2E_ARGS})
# Mounts a small file system: skipped (77) without root.
add_test(NAME SplitFullDiskE2e COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/split/full-disk.sh ${SPLIT_E2E_ARGS})
add_test(NAME SplitKilledE2e COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/split/killed.sh ${SPLIT_E2E_ARGS})
set_tests_properties(SplitFailureE2e SplitFullDiskE2e SplitKilledE2e PROPERTIES
                     TIMEOUT 300 LABELS e2e RUN_SERIAL TRUE SKIP_RETURN_CODE 77)
