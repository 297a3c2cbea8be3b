# Empties a play run's data folder. With SETTINGS (a state file) the run starts from that file instead: a
# settings save that marks the first launch as done opens the game on the main menu, as every launch
# after the first language choice does.
#   cmake -DDIR=<data folder> [-DSETTINGS=<state file>] -P fresh_data_dir.cmake
if(NOT DIR)
  message(FATAL_ERROR "fresh_data_dir.cmake wants -DDIR=<data folder>")
endif()
file(REMOVE_RECURSE "${DIR}")
if(SETTINGS)
  file(MAKE_DIRECTORY "${DIR}")
  configure_file("${SETTINGS}" "${DIR}/saveFile.save" COPYONLY)
endif()
