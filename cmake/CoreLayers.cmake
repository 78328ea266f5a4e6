# The core's layers, from the bottom. Each is a static library that links the
# layer below it and sees only its own headers and those of the layers below:
# every layer gets an include folder of its own in the build tree that holds
# links to exactly those source folders, and the source folder itself is on
# no include path. An #include that runs upward therefore does not compile,
# and a call that runs upward does not link.
set(FH_CORE_LAYERS platform cards rules players analysis ai options records flow)

set(FH_LAYER_ROOTS ${CMAKE_BINARY_DIR}/layers)

# The folder `layer` includes through: links to src/<below> for every layer up
# to and including `layer`. The core part of the platform is src/platform/core.
function(fh_layer_include_root layer out)
  set(root ${FH_LAYER_ROOTS}/${layer})
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root}/platform)
  foreach(visible IN LISTS FH_CORE_LAYERS)
    if(visible STREQUAL "platform")
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/platform/core ${root}/platform/core SYMBOLIC)
    else()
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${visible} ${root}/${visible} SYMBOLIC)
    endif()
    if(visible STREQUAL layer)
      break()
    endif()
  endforeach()
  set(${out} ${root} PARENT_SCOPE)
endfunction()

set(below "")
foreach(layer IN LISTS FH_CORE_LAYERS)
  if(layer STREQUAL "platform")
    set(folder src/platform/core)
  else()
    set(folder src/${layer})
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  fh_layer_include_root(${layer} root)
  add_library(fh_${layer} STATIC ${sources})
  target_include_directories(fh_${layer} PUBLIC ${root})
  if(below)
    target_link_libraries(fh_${layer} PUBLIC fh_${below})
  endif()
  set(below ${layer})
endforeach()

target_compile_definitions(fh_players PUBLIC FH_VERSION="${PROJECT_VERSION}")
