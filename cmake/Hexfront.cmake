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

# One test executable per tests/<name>/ folder, run under Wine as one CTest test.
# hexfront_test(<name> LIBS <libraries> [RESOURCES <rc files>])
function(hexfront_test name)
    cmake_parse_arguments(T "" "" "LIBS;RESOURCES" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    set(rc_sources)
    foreach(rc ${T_RESOURCES})
        hexfront_resource_script(${CMAKE_CURRENT_SOURCE_DIR}/${rc} converted)
        list(APPEND rc_sources ${converted})
    endforeach()
    add_executable(${name} ${sources} ${rc_sources})
    target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE ${T_LIBS} test_support)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    add_test(NAME ${name} COMMAND ${name} --gtest_color=no
             WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    # A program that dies under Wine can end with exit code 0 before its last test ran: it
    # passes only when GoogleTest's closing summary is there, and never with a failed test
    # or a crash report in its output.
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "HEXFRONT_GAME_DIR=${HEXFRONT_GAME_DIR};HEXFRONT_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
        PASS_REGULAR_EXPRESSION "\\[  PASSED  \\] [0-9]+ tests?\\."
        FAIL_REGULAR_EXPRESSION "\\[  FAILED  \\];Unhandled exception;Unhandled page fault;Unhandled illegal"
        TIMEOUT 900)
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
