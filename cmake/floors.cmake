# Each floor is reached through an include folder that holds a link to it and to nothing else. So a
# target sees only the floors that it links to, and a wrong include fails to build.
function(kalira_show_floor target scope folder)
  set(view ${PROJECT_BINARY_DIR}/floors/${folder})
  file(MAKE_DIRECTORY ${view})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${view}/${folder} SYMBOLIC)
  target_include_directories(${target} ${scope} $<BUILD_INTERFACE:${view}>
                             INTERFACE $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/kalira>)
endfunction()

# A library of all the sources in a folder, but for a program's main.cpp.
function(kalira_add_floor target folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${target} ${ARGN} ${sources})
  kalira_show_floor(${target} PUBLIC ${folder})
endfunction()
