# GCC 12 miscompiles coroutines (a capturing lambda inside a co_await expression is used after it is
# freed), so the project refuses it instead of producing a binary that crashes later.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    message(FATAL_ERROR
        "Orvane must be built with clang 19 or newer: GCC miscompiles C++20 coroutines. "
        "Use the presets (cmake --preset release) or pass -DCMAKE_CXX_COMPILER=clang++-19.")
endif()
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR "Orvane needs clang 19 or newer; found ${CMAKE_CXX_COMPILER_VERSION}.")
endif()

# Paths below the checkout are hashed relative to it, so that another clone of the same sources (a fresh
# CI checkout, a worktree) reuses the cache.
find_program(ORVANE_CCACHE ccache)
if(ORVANE_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
                                    ${ORVANE_CCACHE})
endif()
find_program(ORVANE_MOLD mold)
if(ORVANE_MOLD)
    add_link_options(-fuse-ld=mold)
endif()
