# The browser build's libraries, built from Debian's sources by
# scripts/web-libs.sh into SUNNYWARD_WEB_LIBS. They are linked by path:
# a plain -lSDL2_mixer (or -sUSE_SDL=2) would make Emscripten fetch its own
# "port" of the library instead.
set(SUNNYWARD_WEB_LIBS "${CMAKE_BINARY_DIR}/../web-libs/prefix" CACHE PATH
    "Prefix holding the libraries built for the browser")
set(web_lib "${SUNNYWARD_WEB_LIBS}/lib")
set(web_inc "${SUNNYWARD_WEB_LIBS}/include")
if(NOT EXISTS "${web_lib}/libSDL2.a")
  message(FATAL_ERROR "No browser libraries in ${SUNNYWARD_WEB_LIBS}: run scripts/web-libs.sh")
endif()

function(web_library target file)
  add_library(${target} STATIC IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES IMPORTED_LOCATION "${web_lib}/${file}")
  target_include_directories(${target} INTERFACE ${ARGN})
endfunction()

web_library(SDL2::SDL2 libSDL2.a "${web_inc}/SDL2")
web_library(web_freetype libfreetype.a "${web_inc}/freetype2")
web_library(SDL2_image::SDL2_image libSDL2_image.a "${web_inc}/SDL2")
web_library(SDL2_mixer::SDL2_mixer libSDL2_mixer.a "${web_inc}/SDL2")
web_library(SDL2_ttf::SDL2_ttf libSDL2_ttf.a "${web_inc}/SDL2")
web_library(pugixml::pugixml libpugixml.a "${web_inc}")
target_link_libraries(SDL2_image::SDL2_image INTERFACE SDL2::SDL2)
target_link_libraries(SDL2_mixer::SDL2_mixer INTERFACE SDL2::SDL2)
target_link_libraries(SDL2_ttf::SDL2_ttf INTERFACE web_freetype SDL2::SDL2)

# nlohmann/json is headers only: the desktop's copy, seen through a folder
# of its own so that no other host header is on the browser's include path.
set(web_json "${CMAKE_BINARY_DIR}/web-json-include")
file(MAKE_DIRECTORY "${web_json}")
if(NOT EXISTS "${web_json}/nlohmann")
  file(CREATE_LINK /usr/include/nlohmann "${web_json}/nlohmann" SYMBOLIC)
endif()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE "${web_json}")

# Every source sees the C++ library's missing pieces (StdCompat.h); C++
# exceptions stay on, as the desktop build has them.
# clang's -Wall warns of hidden overloads where g++ (the desktop build) does not.
add_compile_options(
  -fexceptions -Wno-overloaded-virtual
  "$<$<COMPILE_LANGUAGE:CXX>:-include${PROJECT_SOURCE_DIR}/engine/platform/web/StdCompat.h>")
add_link_options(-fexceptions)
