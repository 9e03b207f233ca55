# The sound output lost and found while the real program plays: a private PulseAudio server
# with a null sink, killed and started again, its monitor recorded. The script starts its own
# Xvfb when there is no display.
add_test(NAME SoundOutputE2e COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/sound/run.sh
         $<TARGET_FILE:rodemir> $<TARGET_FILE:samplecard> ${CMAKE_BINARY_DIR}/sound-card)
# Run alone: the window manager and the screenshots take the whole display.
set_tests_properties(SoundOutputE2e PROPERTIES TIMEOUT 300 LABELS e2e RUN_SERIAL TRUE)
