# A seek to the end through the real program under a window manager, on a card of
# recordings whose last picture is marked. The script starts its own Xvfb when there is
# no display.
add_executable(seekend_card ${CMAKE_CURRENT_SOURCE_DIR}/e2e/seekend/SeekEndCard.cpp)
target_link_libraries(seekend_card PRIVATE recording_writer)
add_test(NAME SeekEndE2e COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/seekend/run.sh
         $<TARGET_FILE:rodemir> $<TARGET_FILE:seekend_card> ${CMAKE_BINARY_DIR}/seekend-card)
# Run alone: the window manager and the screenshots take the whole display.
set_tests_properties(SeekEndE2e PROPERTIES TIMEOUT 300 LABELS e2e RUN_SERIAL TRUE)
