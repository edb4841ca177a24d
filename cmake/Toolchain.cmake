# Compiler, linker and cache settings shared by every target.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    # Every target compiles with a precompiled header, which the compiler cache refuses unless it may ignore the
    # header's own macros and timestamps; without these settings nearly every compile misses the cache. Paths
    # below the checkout's parent folder are hashed relative to the build folder, so that checkouts side by side
    # share their compiles.
    get_filename_component(QUINTOR_CACHE_BASEDIR ${CMAKE_SOURCE_DIR} DIRECTORY)
    if(QUINTOR_CACHE_BASEDIR STREQUAL "/")
        set(QUINTOR_CACHE_BASEDIR ${CMAKE_SOURCE_DIR})
    endif()
    set(CMAKE_CXX_COMPILER_LAUNCHER
        ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        CCACHE_BASEDIR=${QUINTOR_CACHE_BASEDIR}
        ${CCACHE_PROGRAM})
endif()

find_program(MOLD_PROGRAM mold)
if(MOLD_PROGRAM)
    add_link_options(-fuse-ld=mold)
endif()

add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)

# Assertions stay on in every build: a broken invariant must stop the program, not corrupt a drawing.
string(REPLACE "-DNDEBUG" "" CMAKE_CXX_FLAGS_RELEASE "${CMAKE_CXX_FLAGS_RELEASE}")
string(REPLACE "-DNDEBUG" "" CMAKE_CXX_FLAGS_RELWITHDEBINFO "${CMAKE_CXX_FLAGS_RELWITHDEBINFO}")

if(NOT QUINTOR_BLOCK_CACHE)
    add_compile_definitions(QUINTOR_PLAIN_ALLOCATION)
endif()

if(QUINTOR_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
    # The sanitizers' instrumentation makes GCC report uninitialised reads inside the standard library that
    # the plain build does not see; the sanitizers themselves catch the real ones.
    add_compile_options(-Wno-maybe-uninitialized)
    add_link_options(-fsanitize=address,undefined)
endif()
