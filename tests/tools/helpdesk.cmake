# The reference help desk's own tests: the real service in its own process, over HTTP on 127.0.0.1.
add_test(NAME helpdesk_service COMMAND python3 ${CMAKE_SOURCE_DIR}/tools/helpdesk/test_helpdesk.py)
set_tests_properties(helpdesk_service PROPERTIES LABELS unit TIMEOUT 120)
