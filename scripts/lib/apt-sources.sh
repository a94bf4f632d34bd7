# Sourced by the scripts that read this machine's apt sources. Not a program
# of its own.

# apt_source_files prints, one a line, the machine's apt source files that
# hold at least one entry: /etc/apt/sources.list and the .list (one-line) and
# .sources (deb822) files of sources.list.d, which apt reads and nothing else.
# mmdebstrap takes each as a mirror argument of its own and tells the two
# formats apart by the name, so a machine with both kinds is read as apt reads it.
apt_source_files() {
  local f
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] && grep -qv '^[[:space:]]*\(#.*\)\?$' "$f" && echo "$f"
  done
  return 0
}

# deb822_sources FILE... prints the stanzas of the deb822 files with a blank
# line after each file: a file need not end with one, and without it apt
# would read the last stanza of one file and the first of the next as one.
deb822_sources() {
  local f
  for f in "$@"; do
    [ -f "$f" ] || continue
    cat "$f"
    echo
  done
}
