# Turns options.txt, the one list of the program's options, into the text that
# --help prints (a C++ header) or the OPTIONS section of the man page.
#   cmake -DOPTIONS=options.txt -DFORMAT=help|man -DOUT=file -P render.cmake
# With FORMAT=man also -DPAGE=grovetide.6.in, whose @OPTIONS@ line becomes
# the section, and -DINSTALLED_MEDIA=folder for its @INSTALLED_MEDIA@.
#
# options.txt: a line starting with "--" names an option and its argument;
# the indented lines below it describe it, already wrapped.
cmake_policy(VERSION 3.25)
file(STRINGS "${OPTIONS}" lines)
set(help "")
set(man "")
foreach(line IN LISTS lines)
  if(line MATCHES "^--")
    string(APPEND help "  ${line}\\n")
    # The option in bold, its argument in italics, dashes as roff's minus.
    string(REGEX MATCH "^([^ ]+) ?(.*)$" whole "${line}")
    set(name "${CMAKE_MATCH_1}")
    set(argument "${CMAKE_MATCH_2}")
    string(REPLACE "-" "\\-" name "${name}")
    if(argument STREQUAL "")
      string(APPEND man ".TP\n.B ${name}\n")
    else()
      string(APPEND man ".TP\n.BI \"${name} \" ${argument}\n")
    endif()
  elseif(line MATCHES "^    ")
    string(STRIP "${line}" text)
    string(REPLACE "\"" "\\\"" quoted "${text}")
    string(APPEND help "      ${quoted}\\n")
    string(REPLACE "-" "\\-" text "${text}")
    string(APPEND man "${text}\n")
  elseif(NOT line STREQUAL "")
    message(FATAL_ERROR "${OPTIONS}: neither an option nor an indented description: '${line}'")
  endif()
endforeach()

if(FORMAT STREQUAL "help")
  set(content "// Made by packaging/manual/render.cmake from packaging/manual/options.txt.\n#pragma once\ninline constexpr const char* OptionsHelp = \"${help}\";\n")
elseif(FORMAT STREQUAL "man")
  file(READ "${PAGE}" page)
  string(REPLACE "@OPTIONS@\n" "${man}" content "${page}")
else()
  message(FATAL_ERROR "FORMAT is help or man")
endif()
# Rewritten only when it changes, so that nothing rebuilds for nothing.
file(CONFIGURE OUTPUT "${OUT}" CONTENT "${content}" @ONLY)
