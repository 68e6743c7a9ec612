# Helpers shared by the folders' CMakeLists.txt files.

# A target's own sources compiled for inlining across files in optimised builds.
function(hexfront_optimised_sources name)
    target_compile_options(${name} PRIVATE $<${HEXFRONT_OPTIMISED}:-O3> $<${HEXFRONT_OPTIMISED}:-flto=auto>
                                           $<${HEXFRONT_OPTIMISED}:-ffat-lto-objects>)
endfunction()

# A program linked with link-time optimisation in optimised builds.
function(hexfront_link_time_optimised name)
    hexfront_optimised_sources(${name})
    target_link_options(${name} PRIVATE $<${HEXFRONT_OPTIMISED}:-flto=auto> $<${HEXFRONT_OPTIMISED}:-fuse-linker-plugin>)
endfunction()

# One static library per subsystem folder, from every .cpp in it.
# A folder without sources yet gives an interface library, so others can link it.
function(hexfront_library name)
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    hexfront_add_library(${name} "${sources}" ${ARGN})
endfunction()

# A library whose sources are grouped in topic folders below its own.
function(hexfront_topic_library name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    hexfront_add_library(${name} "${sources}" ${ARGN})
endfunction()

function(hexfront_add_library name sources)
    if(sources)
        add_library(${name} STATIC ${sources})
        hexfront_optimised_sources(${name})
        target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
        target_link_libraries(${name} PUBLIC ${ARGN})
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
        target_link_libraries(${name} INTERFACE ${ARGN})
    endif()
endfunction()

# Resource scripts are UTF-8 in the repository; the programs speak code page 932.
# Returns in out_var the converted copy to add to a target's sources.
function(hexfront_resource_script rc_file out_var)
    get_filename_component(stem ${rc_file} NAME_WE)
    set(converted ${CMAKE_CURRENT_BINARY_DIR}/${stem}.cp932.rc)
    add_custom_command(
        OUTPUT ${converted}
        COMMAND ${HEXFRONT_PYTHON} ${PROJECT_SOURCE_DIR}/tools/rc_to_cp932.py ${rc_file} ${converted}
        DEPENDS ${rc_file} ${PROJECT_SOURCE_DIR}/tools/rc_to_cp932.py
        COMMENT "Converting ${stem}.rc to code page 932")
    set(${out_var} ${converted} PARENT_SCOPE)
endfunction()

# One test executable per tests/<name>/ folder, run under Wine as one CTest test, or with
# SHARDS n as n CTest tests that each run every n-th of its cases (GoogleTest's sharding), so
# that a long program does not hold up a parallel run. Every test runs in a Wine session and a
# virtual display of its own, so that tests run side by side share no focus or cursor; a shard
# runs a hard link of the program in a folder of its own, so that the shards' settings files
# (named after the program, beside it) are their own too. `ctest -L <name>` runs them all.
# hexfront_test(<name> LIBS <libraries> [RESOURCES <rc files>] [SHARDS <n>])
function(hexfront_test name)
    cmake_parse_arguments(T "" "SHARDS" "LIBS;RESOURCES" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    set(rc_sources)
    foreach(rc ${T_RESOURCES})
        hexfront_resource_script(${CMAKE_CURRENT_SOURCE_DIR}/${rc} converted)
        list(APPEND rc_sources ${converted})
    endforeach()
    add_executable(${name} ${sources} ${rc_sources})
    target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE ${T_LIBS} test_support)
    set(tests_dir ${CMAKE_BINARY_DIR}/tests)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${tests_dir})
    set(environment "HEXFRONT_GAME_DIR=${HEXFRONT_GAME_DIR};HEXFRONT_SOURCE_DIR=${PROJECT_SOURCE_DIR};HEXFRONT_OWN_WINE=1")
    if(NOT T_SHARDS OR T_SHARDS LESS 2)
        add_test(NAME ${name} COMMAND ${name} --gtest_color=no WORKING_DIRECTORY ${tests_dir})
        hexfront_test_properties(${name} ${name} "${environment}")
        return()
    endif()
    math(EXPR last "${T_SHARDS} - 1")
    foreach(index RANGE ${last})
        math(EXPR number "${index} + 1")
        set(shard_dir ${tests_dir}/${name}.shards/${number})
        set(shard_exe ${shard_dir}/${name}.exe)
        add_custom_command(TARGET ${name} POST_BUILD
            COMMAND ${CMAKE_COMMAND} -E make_directory ${shard_dir}
            COMMAND ${CMAKE_COMMAND} -E rm -f ${shard_exe}
            COMMAND ${CMAKE_COMMAND} -E create_hardlink $<TARGET_FILE:${name}> ${shard_exe})
        set(test ${name}.${number}of${T_SHARDS})
        add_test(NAME ${test} COMMAND ${CMAKE_BINARY_DIR}/wine-run.sh ${shard_exe} --gtest_color=no
                 WORKING_DIRECTORY ${shard_dir})
        hexfront_test_properties(${test} ${name}
            "${environment};GTEST_TOTAL_SHARDS=${T_SHARDS};GTEST_SHARD_INDEX=${index}")
    endforeach()
endfunction()

# A test program's time limit. Under the user-mode emulator on a loaded machine the longest
# programs (the computer-player games) take several times their quiet 5-10 minutes; a limit
# hit there says nothing about the program.
set(HEXFRONT_TEST_TIMEOUT 3600 CACHE STRING "Seconds a test program may run")

# A program that dies under Wine can end with exit code 0 before its last test ran: it passes
# only when GoogleTest's closing summary is there (a shard left without cases says "0 tests"),
# and never with a failed test or a crash report in its output.
function(hexfront_test_properties test label environment)
    set_tests_properties(${test} PROPERTIES
        LABELS ${label}
        ENVIRONMENT "${environment}"
        PASS_REGULAR_EXPRESSION "\\[  PASSED  \\] [0-9]+ tests?\\."
        FAIL_REGULAR_EXPRESSION "\\[  FAILED  \\];Unhandled exception;Unhandled page fault;Unhandled illegal"
        TIMEOUT ${HEXFRONT_TEST_TIMEOUT})
endfunction()

# One of the two programs, with its resource script, written into the game folder.
# hexfront_program(<name> <entry source> <resource script> <libraries>...)
function(hexfront_program name entry rc_file)
    hexfront_resource_script(${PROJECT_SOURCE_DIR}/resources/${rc_file} converted)
    add_executable(${name} WIN32 ${entry} ${converted})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/resources)
    target_link_libraries(${name} PRIVATE ${ARGN})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${HEXFRONT_GAME_DIR})
    hexfront_link_time_optimised(${name})
endfunction()
