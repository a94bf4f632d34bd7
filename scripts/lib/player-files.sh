# Sourced by the scripts that make a release from a media folder. Not a
# program of its own.

# player_file_patterns prints the names of the player's own files, one shell
# glob a line, from packaging/player-files.txt (the one list of them).
player_file_patterns() {
  grep -v '^[[:space:]]*\(#\|$\)' "$(dirname "${BASH_SOURCE[0]}")/../../packaging/player-files.txt"
}

# copy_release_files FROM TO copies the files at the top of media folder FROM
# (not its folders) into TO, leaving out the player's own files.
copy_release_files() {
  local from="$1" to="$2" pattern
  local leave_out=()
  while IFS= read -r pattern; do leave_out+=(! -name "$pattern"); done < <(player_file_patterns)
  find "$from" -mindepth 1 -maxdepth 1 -type f "${leave_out[@]}" -exec cp -p {} "$to/" \;
}
