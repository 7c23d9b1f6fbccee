option(PELVARO_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# The three silenced analyses misfire inside the standard library with g++ 12.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers
                    -Wno-restrict -Wno-array-bounds -Wno-maybe-uninitialized)
add_compile_definitions(GLM_FORCE_LEFT_HANDED GLM_FORCE_CTOR_INIT)

# Most code waits for a tap and is built for a quick compile; the engine and the art do the heavy lifting.
if(PELVARO_SANITIZE)
  set(PELVARO_USUAL_OPTIMISATION -Og)
  set(PELVARO_FULL_OPTIMISATION -O1)
  add_compile_options(-g1 -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS PELVARO_SANITIZE)
  add_link_options(-fsanitize=address,undefined)
else()
  set(PELVARO_USUAL_OPTIMISATION -O1)
  set(PELVARO_FULL_OPTIMISATION -O2)
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# With these settings every checkout on a machine shares one cache, precompiled headers included.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_PCH_EXTSUM=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  add_compile_options(-fpch-preprocess)
endif()
