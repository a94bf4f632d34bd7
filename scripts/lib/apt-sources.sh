# Sourced by the scripts that read this machine's apt sources. Not a program
# of its own.

# apt_source_files prints, one a line, the machine's apt source files that
# hold at least one entry: /etc/apt/sources.list and the .list (one-line) and
# .sources (deb822) files of sources.list.d, which apt reads and nothing else.
# The project's own (grovetide-*: the deb-src lines install-deps.sh --web
# adds) are not the machine's: a root made from them would not be fresh.
# mmdebstrap takes each as a mirror argument of its own and tells the two
# formats apart by the name, so a machine with both kinds is read as apt reads it.
apt_source_files() {
  local f
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    case ${f##*/} in grovetide-*) continue ;; esac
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
    sed -e '$a\' "$f"  # its last line ended, if it was not
    echo
  done
}

# deb_src_stanzas FILE... prints a deb-src stanza for every stanza of the
# deb822 files whose Types is "deb": the same mirror, suites, components and
# key. Stanzas of other types (deb-src ones among them) give none.
deb_src_stanzas() {
  deb822_sources "$@" | awk 'BEGIN { RS = ""; ORS = "\n" }
    $0 ~ /(^|\n)Types:[ \t]*deb[ \t]*(\n|$)/ {
      n = split($0, lines, "\n")
      print "Types: deb-src"
      for (i = 1; i <= n; i++) if (lines[i] ~ /^(URIs|Suites|Components|Signed-By):/) print lines[i]
      print ""
    }'
}
