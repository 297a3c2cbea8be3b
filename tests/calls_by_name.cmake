# The calls by name that remain in the game and the app, each with why it is not a typed call. A call by
# name (`node->call("method")`) is checked only when it runs, so every other call is typed; a new one
# outside this list fails, and so does a listed one that is gone (take it off the list).
# Run by CTest as `cmake -DSOURCE_DIR=... -P calls_by_name.cmake`. An entry is FILE|METHOD, METHOD being
# `*` where the name is computed.
cmake_minimum_required(VERSION 3.20)

set(ALLOWED
  # Names that come from data: dialogue rows' effects, the close-up table's results, the fader's
  # operations named by the rooms' fade table.
  "game/interaction/speech_frame.cpp|*"
  "game/interaction/close_up/close_up_view.cpp|*"
  "game/shell/root/game_root.cpp|*"
  # Still by name because the components' tests stand them up beside stand-in roots, bars and frames
  # that record these calls; typed once those tests build on the real classes.
  "game/interaction/hotspot.cpp|lookupItemUse"
  "game/interaction/speech_frame.cpp|playSFX"
  "game/interaction/speech_frame.cpp|unlockScene"
  "game/shell/hero/walk_controller.cpp|unlockScene"
  "game/shell/hero/walk_controller.cpp|displayDialog"
  "game/text/translations.cpp|readyFromTranslation"
  "game/text/translations.cpp|adjustTextsMainMenu")

set(found_entries)
set(unlisted 0)
foreach(folder IN ITEMS game app)
  file(GLOB_RECURSE sources ${SOURCE_DIR}/${folder}/*.cpp ${SOURCE_DIR}/${folder}/*.h)
  foreach(source IN LISTS sources)
    file(STRINGS ${source} lines REGEX "(\\.|->)call\\(")
    file(RELATIVE_PATH shown ${SOURCE_DIR} ${source})
    foreach(line IN LISTS lines)
      if(line MATCHES "(\\.|->)call\\(\"([^\"]*)\"")
        set(method ${CMAKE_MATCH_2})
      else()
        set(method "*")
      endif()
      set(entry "${shown}|${method}")
      list(APPEND found_entries ${entry})
      if(NOT entry IN_LIST ALLOWED)
        string(STRIP "${line}" code)
        message("${shown}: a call by name to ${method}: '${code}': make it a typed call")
        math(EXPR unlisted "${unlisted} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

set(gone 0)
foreach(entry IN LISTS ALLOWED)
  if(NOT entry IN_LIST found_entries)
    message("listed but gone: ${entry}: take it off the list")
    math(EXPR gone "${gone} + 1")
  endif()
endforeach()

list(LENGTH found_entries count)
if(unlisted GREATER 0 OR gone GREATER 0)
  message(FATAL_ERROR "${unlisted} call(s) by name not on the list, ${gone} listed call(s) gone")
endif()
message("${count} calls by name remain, each on the list")
