# The target `assets` fills the folder of that name beside the programs: baked art and fonts, and links to the data.
set(baked ${PROJECT_BINARY_DIR}/assets)

if(TRUNVALE_ASSETS)
    file(CREATE_LINK ${TRUNVALE_ASSETS} ${baked} SYMBOLIC)
    add_custom_target(assets)
    return()
endif()

file(MAKE_DIRECTORY ${baked})
file(GLOB folders CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets ${PROJECT_SOURCE_DIR}/assets/*)
list(REMOVE_ITEM folders art)
foreach(folder ${folders})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/${folder} ${baked}/${folder} SYMBOLIC)
endforeach()

set(art ${PROJECT_SOURCE_DIR}/assets/art)
file(GLOB_RECURSE sheets CONFIGURE_DEPENDS RELATIVE ${art} ${art}/*.svg)
foreach(sheet ${sheets})
    cmake_path(REMOVE_EXTENSION sheet)
    set(output ${baked}/art/${sheet})
    add_custom_command(OUTPUT ${output}.index
        COMMAND trunvale-bake sheet ${art}/${sheet}.svg ${art}/style.css ${output}
        DEPENDS trunvale-bake ${art}/${sheet}.svg ${art}/style.css
        COMMENT "Baking ${sheet}")
    list(APPEND outputs ${output}.index)
endforeach()

# A sheet that is gone must not linger, or it would be loaded and shipped.
file(GLOB_RECURSE products RELATIVE ${baked}/art ${baked}/art/*)
foreach(product ${products})
    cmake_path(REPLACE_EXTENSION product .svg OUTPUT_VARIABLE sheet)
    if(NOT sheet IN_LIST sheets)
        file(REMOVE ${baked}/art/${product})
    endif()
endforeach()

set(heading league-spartan/LeagueSpartan-Bold.otf)
set(speech comic-neue/ComicNeue-Bold.otf)
foreach(font heading speech)
    set(output ${baked}/fonts/${font})
    add_custom_command(OUTPUT ${output}.png ${output}.index
        COMMAND trunvale-bake font /usr/share/fonts/opentype/${${font}} ${output}
        DEPENDS trunvale-bake
        COMMENT "Baking the ${font} font")
    list(APPEND outputs ${output}.png)
endforeach()

file(GLOB_RECURSE data CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*.toml)
set(proofread ${PROJECT_BINARY_DIR}/proofread.stamp)
add_custom_command(OUTPUT ${proofread}
    COMMAND trunvale-proofread ${data}
    COMMAND ${CMAKE_COMMAND} -E touch ${proofread}
    DEPENDS trunvale-proofread ${data}
    COMMENT "Proofreading the data files")

add_custom_target(assets DEPENDS ${outputs} ${proofread})
