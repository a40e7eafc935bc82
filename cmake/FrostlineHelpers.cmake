# frostline_add_test(NAME SOURCES a.cpp ... LIBS lib ... [GUI])
# One test executable per folder of tests, run as one CTest test. GUI tests run offscreen.
function(frostline_add_test name)
    cmake_parse_arguments(T "GUI" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
    add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
    if(T_GUI)
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    endif()
endfunction()

# frostline_position_independent(TARGET): code that may also be linked into a shared library
# which can be unloaded again (no unique symbols); calls inside the target stay direct, as in a
# program.
function(frostline_position_independent target)
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${target} PRIVATE -fno-semantic-interposition -fno-gnu-unique)
    endif()
endfunction()
