# Tests of the preview page: its HTTP API (Python's standard library against a
# server on 127.0.0.1) and the page itself in headless Chromium.
add_test(NAME Serve.Api
         COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/web/test/api_test.py $<TARGET_FILE:partdraft>
                 ${CMAKE_SOURCE_DIR})
set_tests_properties(Serve.Api PROPERTIES TIMEOUT 120)
add_test(NAME Serve.PageInChromium
         COMMAND ${CMAKE_SOURCE_DIR}/web/test/run_page_test.sh ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR})
set_tests_properties(Serve.PageInChromium PROPERTIES TIMEOUT 300 SKIP_RETURN_CODE 77
                     RUN_SERIAL ON)
