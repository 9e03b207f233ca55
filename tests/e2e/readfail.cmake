# A worn card through the real program under a window manager: reads that fail in the middle
# of a recording, and a file that is no recording. The card cache is the road's: both run
# alone, and the card writer keeps what it has written. Skipped (77) without root.
add_test(NAME ReadFailureE2e COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/readfail/run.sh
         $<TARGET_FILE:rodemir> $<TARGET_FILE:samplecard> ${CMAKE_BINARY_DIR}/road-card)
set_tests_properties(ReadFailureE2e PROPERTIES TIMEOUT 300 LABELS e2e RUN_SERIAL TRUE SKIP_RETURN_CODE 77)
