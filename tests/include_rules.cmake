# The layer wall: `engine/` includes nothing of the game, the backends or the app; `game/` nothing of the
# backends or the app; only `backends/` include SDL, FFmpeg or the system's own headers, so that another
# platform needs only a new backend. Run by CTest as `cmake -DSOURCE_DIR=... -P include_rules.cmake`.

set(SDL_OR_FFMPEG "[<\"](SDL[^/]*\\.h|SDL2/|libav[a-z]*/|libsw[a-z]*/)")
set(SYSTEM_HEADERS "<(unistd|fcntl|dirent|dlfcn|windows|io)\\.h>|<sys/")

# Each rule: folder, then the pattern an include line of that folder must not match, then why.
set(RULES
  "engine" "\"(game|backends|app|tools)/" "the engine knows no game, backend or app"
  "engine" "${SDL_OR_FFMPEG}" "the engine never includes SDL or FFmpeg"
  "engine" "${SYSTEM_HEADERS}" "the engine calls the system only through its interfaces"
  "game" "\"(backends|app|tools)/" "the game talks to the engine only"
  "game" "${SDL_OR_FFMPEG}" "the game never includes SDL or FFmpeg"
  "game" "${SYSTEM_HEADERS}" "the game calls the system only through the engine's interfaces"
  "app" "${SDL_OR_FFMPEG}" "only backends include SDL or FFmpeg"
  "tools" "${SDL_OR_FFMPEG}" "only backends include SDL or FFmpeg")

set(broken 0)
list(LENGTH RULES count)
math(EXPR last "${count} - 1")
foreach(i RANGE 0 ${last} 3)
  math(EXPR p "${i} + 1")
  math(EXPR w "${i} + 2")
  list(GET RULES ${i} folder)
  list(GET RULES ${p} pattern)
  list(GET RULES ${w} why)
  file(GLOB_RECURSE sources ${SOURCE_DIR}/${folder}/*.cpp ${SOURCE_DIR}/${folder}/*.h)
  foreach(source IN LISTS sources)
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS includes)
      if(line MATCHES "${pattern}")
        file(RELATIVE_PATH shown ${SOURCE_DIR} ${source})
        message("${shown}: '${line}': ${why}")
        math(EXPR broken "${broken} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

if(broken GREATER 0)
  message(FATAL_ERROR "${broken} include(s) break the layer rules")
endif()
message("the layer rules hold")
