find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(glm REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
pkg_check_modules(ENGINE REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf glesv2 fontconfig bullet sqlite3)
pkg_check_modules(DESKTOP REQUIRED IMPORTED_TARGET SDL2_mixer libcurl)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)

add_library(engine_libraries INTERFACE)
target_include_directories(engine_libraries INTERFACE src)
target_link_libraries(engine_libraries INTERFACE PkgConfig::ENGINE fmt::fmt spdlog::spdlog
                      nlohmann_json::nlohmann_json Threads::Threads)

add_library(desktop_libraries INTERFACE)
target_link_libraries(desktop_libraries INTERFACE PkgConfig::DESKTOP)
