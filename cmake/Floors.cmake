set(PELVARO_COMMON_HEADERS
    <algorithm> <any> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map>
    <memory> <optional> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <utility> <variant>
    <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <glm/gtc/matrix_transform.hpp>)

# Precompiles the library headers that nearly every file needs. A precompiled header differs from build to build,
# so a checksum file beside it tells ccache what went into it.
function(precompile target)
  target_precompile_headers(${target} PRIVATE ${PELVARO_COMMON_HEADERS} ${ARGN})
  file(CONFIGURE OUTPUT CMakeFiles/${target}.dir/cmake_pch.hxx.gch.sum
       CONTENT "${PELVARO_COMMON_HEADERS} ${ARGN} ${fmt_VERSION} ${GTest_VERSION}")
endfunction()

# A static library of every source below FOLDERS, except a program's main.cpp.
function(add_floor name)
  cmake_parse_arguments(FLOOR "OPTIMISED" "" "FOLDERS;LINKS" ${ARGN})
  list(TRANSFORM FLOOR_FOLDERS APPEND /*.cpp)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${FLOOR_FOLDERS})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)  # A floor may consist of headers alone.
    file(CONFIGURE OUTPUT empty.cpp CONTENT "")
    set(sources ${PROJECT_BINARY_DIR}/empty.cpp)
  endif()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${FLOOR_LINKS})
  if(FLOOR_OPTIMISED)
    target_compile_options(${name} PRIVATE ${PELVARO_FULL_OPTIMISATION})
  else()
    target_compile_options(${name} PRIVATE ${PELVARO_USUAL_OPTIMISATION})
  endif()
  precompile(${name})
endfunction()

function(add_program name)
  cmake_parse_arguments(PROGRAM "" "" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${PROGRAM_SOURCES})
  target_link_libraries(${name} PRIVATE ${PROGRAM_LINKS})
endfunction()
