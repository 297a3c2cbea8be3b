# Empties a play run's data folder. With SETTINGS (a folder of save files) the run starts from those
# files instead: a settings save that marks the first launch as done opens the game on the main menu, as
# every launch after the first language choice does.
#   cmake -DDIR=<data folder> [-DSETTINGS=<folder of save files>] -P fresh_data_dir.cmake
if(NOT DIR)
  message(FATAL_ERROR "fresh_data_dir.cmake wants -DDIR=<data folder>")
endif()
file(REMOVE_RECURSE "${DIR}")
if(SETTINGS)
  file(MAKE_DIRECTORY "${DIR}")
  file(GLOB saves "${SETTINGS}/*.save")
  file(COPY ${saves} DESTINATION "${DIR}")
endif()
