# Writes the service worker into the finished site, headed by the name of this version and each of its files with its
# SHA-256, so that a new build is a new worker, and the worker keeps exactly the files that belong together.
#   cmake -DSITE=<folder> -DWORKER=<worker.js> -P offline.cmake
file(GLOB_RECURSE paths RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM paths worker.js)
list(SORT paths)
set(entries "")
foreach(path ${paths})
    file(SHA256 ${SITE}/${path} hash)
    string(APPEND entries "  '${path}': '${hash}',\n")
endforeach()
string(SHA256 version "${entries}")
string(SUBSTRING ${version} 0 16 version)
file(READ ${WORKER} worker)
file(WRITE ${SITE}/worker.js "const version = '${version}';\nconst files = {\n${entries}};\n\n${worker}")
