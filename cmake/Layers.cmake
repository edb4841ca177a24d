# One function per kind of target, so that each CMakeLists only names its folders and dependencies.

set(QUINTOR_PCH <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory> <optional> <set> <string>
    <string_view> <unordered_map> <utility> <vector>)

# quintor_sources(OUT folder...): every source file below the folders.
function(quintor_sources out)
    set(files)
    foreach(folder IN LISTS ARGN)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
        list(APPEND files ${found})
    endforeach()
    list(SORT files)
    set(${out} ${files} PARENT_SCOPE)
endfunction()

# quintor_layer(NAME folder deps...): a shared library whose include root is its folder. A layer without
# sources yet is an interface target, so that those who depend on it still configure.
function(quintor_layer name folder)
    quintor_sources(sources ${folder})
    if(sources)
        add_library(${name} SHARED ${sources})
        target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/${folder})
        target_link_libraries(${name} PUBLIC ${ARGN} Boost::boost)
        target_precompile_headers(${name} PRIVATE ${QUINTOR_PCH})
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/${folder})
        target_link_libraries(${name} INTERFACE ${ARGN} Boost::boost)
    endif()
endfunction()

# quintor_module(NAME folders...): the module, loaded at run time by the host as NAME.mvk.
function(quintor_module name)
    quintor_sources(sources ${ARGN})
    if(NOT sources)
        return()
    endif()
    add_library(${name} SHARED ${sources})
    foreach(folder IN LISTS ARGN)
        target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/${folder})
    endforeach()
    target_link_libraries(${name} PUBLIC KalBaseEx KalBase)
    target_precompile_headers(${name} PRIVATE ${QUINTOR_PCH})
    set_target_properties(${name} PROPERTIES PREFIX "" SUFFIX ".mvk")
endfunction()

# quintor_test_pch(): the one precompiled header that every test program shares, so that a build keeps one copy
# of it instead of one per program. It belongs to an executable of its own that links only the test framework,
# because a precompiled header is only valid for code compiled with the same options (an executable's, here).
function(quintor_test_pch)
    if(TARGET quintor_test_pch)
        return()
    endif()
    set(source ${CMAKE_BINARY_DIR}/quintor_test_pch.cpp)
    if(NOT EXISTS ${source})
        file(WRITE ${source} "// Compiles the precompiled header that the test programs share.\n")
    endif()
    add_executable(quintor_test_pch ${source})
    target_link_libraries(quintor_test_pch PRIVATE GTest::gtest GTest::gmock GTest::gtest_main)
    target_precompile_headers(quintor_test_pch PRIVATE ${QUINTOR_PCH} <gtest/gtest.h>)
endfunction()

# quintor_tests(NAME folder deps...): one GoogleTest program for a folder of tests, run by CTest.
function(quintor_tests name folder)
    quintor_sources(sources ${folder})
    # A subfolder with a CMakeLists.txt of its own is a test program of its own, not part of this one.
    file(GLOB_RECURSE nested CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*/CMakeLists.txt)
    foreach(list IN LISTS nested)
        get_filename_component(subfolder ${list} DIRECTORY)
        list(FILTER sources EXCLUDE REGEX "^${subfolder}/")
    endforeach()
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/${folder} ${CMAKE_SOURCE_DIR}/Tests/Support)
    target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
    quintor_test_pch()
    target_precompile_headers(${name} REUSE_FROM quintor_test_pch)
    add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QUINTOR_MODULE_DIR=${CMAKE_BINARY_DIR}/bin")
endfunction()

# quintor_subfolders(root): adds every folder below root that has a CMakeLists.txt of its own, so that a new
# test folder, sample or program needs no line elsewhere.
function(quintor_subfolders)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
    list(SORT lists)
    foreach(list IN LISTS lists)
        get_filename_component(folder ${list} DIRECTORY)
        add_subdirectory(${folder})
    endforeach()
endfunction()
