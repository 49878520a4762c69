# Writes the site's service worker (SITE/service_worker.js) from TEMPLATE:
# every other file of the site with its SHA-256, and the build's name, made
# from those. Run as a script: cmake -DSITE=… -DTEMPLATE=… -P this file.
file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files service_worker.js)
list(SORT files)
set(FILES "")
set(all "")
foreach(name ${files})
  file(SHA256 ${SITE}/${name} hash)
  string(APPEND FILES "  '${name}': '${hash}',\n")
  string(APPEND all "${name} ${hash}\n")
endforeach()
string(SHA256 build "${all}")
string(SUBSTRING ${build} 0 16 BUILD)
configure_file(${TEMPLATE} ${SITE}/service_worker.js @ONLY)
