# Puts the program and the deliveries in the site under names of their content, so that a browser's cache never mixes
# two builds, and writes build.json, the one file that the page asks afresh each time, which names them.
#   cmake -DSITE=... -DSCRIPT=game.js.gz -DPROGRAM=game.wasm.gz -DDELIVERIES="name;pack;list;..." -P Publish.cmake

function(publish path stem extension result)
    file(SHA256 ${path} hash)
    string(SUBSTRING ${hash} 0 16 hash)
    set(name ${stem}.${hash}${extension})
    file(COPY_FILE ${path} ${SITE}/${name} ONLY_IF_DIFFERENT)
    list(APPEND published ${name})
    set(published ${published} PARENT_SCOPE)
    set(${result} ${name} PARENT_SCOPE)
endfunction()

publish(${SCRIPT} game .js.bin script)
publish(${PROGRAM} game .bin program)
file(SIZE ${SCRIPT} scriptBytes)
file(SIZE ${PROGRAM} programBytes)
set(deliveries "")
while(DELIVERIES)
    list(POP_FRONT DELIVERIES name pack listed)
    publish(${pack} ${name} .bin file)
    file(SIZE ${pack} bytes)
    file(STRINGS ${listed} files)
    list(JOIN files "\",\n    \"" files)
    string(APPEND deliveries "${comma}\n  {\"name\": \"${name}\", \"file\": \"${file}\", \"bytes\": ${bytes}, \"files\": [\n    \"${files}\"]}")
    set(comma ",")
endwhile()
file(WRITE ${SITE}/build.json "{\"script\": {\"file\": \"${script}\", \"bytes\": ${scriptBytes}}, \"program\": {\"file\": \"${program}\", \"bytes\": ${programBytes}},
\"deliveries\": [${deliveries}]}\n")

# Those of earlier builds.
file(GLOB earlier RELATIVE ${SITE} ${SITE}/*.*.bin)
list(REMOVE_ITEM earlier ${published})
foreach(stale ${earlier})
    file(REMOVE ${SITE}/${stale})
endforeach()
