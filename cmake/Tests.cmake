include(GoogleTest)

# Everything under tests/ is one program, except tests/programs/, which holds those that need a build of their own.
file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS tests/*.cpp)
list(FILTER test_sources EXCLUDE REGEX "/tests/programs/")
add_program(tests SOURCES ${test_sources} LINKS driver GTest::gmock GTest::gtest_main PkgConfig::HTTPLIB)
target_include_directories(tests PRIVATE tests)
precompile(tests <gtest/gtest.h> <gmock/gmock.h>)
gtest_discover_tests(tests NO_PRETTY_VALUES DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)

add_test(NAME TheRealWindowTakesAClickAndSavesOnSigterm
         COMMAND xvfb-run --auto-servernum --server-args "-screen 0 1280x1024x24"
                 ${PROJECT_SOURCE_DIR}/tests/programs/window.sh $<TARGET_FILE:pelvaro>)

# The thread sanitizer cannot share a build with the others. It also needs addresses that are not randomised.
if(NOT PELVARO_SANITIZE)
  add_program(callback_queue_threads SOURCES tests/programs/CallbackQueueThreads.cpp src/game/ads/CallbackQueue.cpp
              LINKS Threads::Threads)
  target_include_directories(callback_queue_threads PRIVATE src)
  target_compile_options(callback_queue_threads PRIVATE -g1 -O1 -fsanitize=thread)
  target_link_options(callback_queue_threads PRIVATE -fsanitize=thread)
  add_test(NAME AdEventsFromOtherThreadsKeepTheirOrderWithoutARace
           COMMAND ${PROJECT_SOURCE_DIR}/tests/programs/fixed_addresses.sh $<TARGET_FILE:callback_queue_threads>)
endif()
