# The player's own files of a media folder (the continue file, the records,
# the recordings), listed once in packaging/player-files.txt: a release made
# from a media folder leaves them out, wherever it is made.
set(GROVETIDE_PLAYER_FILES_LIST ${CMAKE_CURRENT_LIST_DIR}/../packaging/player-files.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${GROVETIDE_PLAYER_FILES_LIST})

# The list's globs, without its comments and blank lines, into out.
function(grovetide_player_file_patterns out)
  file(STRINGS ${GROVETIDE_PLAYER_FILES_LIST} patterns REGEX "^[^#]")
  set(${out} ${patterns} PARENT_SCOPE)
endfunction()

# Installs the media folder from into destination (under the prefix) without
# the player's files and the generator's stamp.
function(grovetide_install_media from destination)
  grovetide_player_file_patterns(patterns)
  set(leave_out)
  foreach(pattern IN LISTS patterns)
    list(APPEND leave_out PATTERN "${pattern}" EXCLUDE)
  endforeach()
  install(DIRECTORY ${from}/ DESTINATION ${destination} PATTERN ".generated" EXCLUDE ${leave_out})
endfunction()
