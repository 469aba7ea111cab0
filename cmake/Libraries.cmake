# What the game stands on, as the target `libraries`.
add_library(libraries INTERFACE)

if(EMSCRIPTEN)
    # The header-only libraries are the machine's own, but the rest of /usr/include must stay out of sight.
    file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/include)
    foreach(library fmt glm stb toml++)
        file(CREATE_LINK /usr/include/${library} ${PROJECT_BINARY_DIR}/include/${library} SYMBOLIC)
    endforeach()
    target_include_directories(libraries SYSTEM INTERFACE ${PROJECT_BINARY_DIR}/include)
    target_compile_definitions(libraries INTERFACE FMT_HEADER_ONLY)
    target_compile_options(libraries INTERFACE -Wno-deprecated-experimental-coroutine)
else()
    find_package(PkgConfig REQUIRED)
    pkg_check_modules(devices REQUIRED IMPORTED_TARGET glesv2 openal stb)
    find_package(fmt REQUIRED)
    target_link_libraries(libraries INTERFACE PkgConfig::devices fmt::fmt)
endif()

# folder_library(NAME USES...): a library of all the sources in the folder NAME.
function(folder_library name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${name}/*.cpp)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()
