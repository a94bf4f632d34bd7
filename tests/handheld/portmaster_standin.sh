# Sourced by tests/handheld/play_port.sh: writes a stand-in for PortMaster's
# control folder from PortMaster's documented interface, so that the port's
# launch script runs as PortMaster would start it. Not a program of its own.
#
# write_control_folder FOLDER ROMS ARCH WIDTH HEIGHT writes FOLDER/control.txt,
# which defines what a launch script may use: directory (the ROMS folder
# without its leading slash, as GAMEDIR=/$directory/ports/... expects),
# DEVICE_ARCH, DISPLAY_WIDTH, DISPLAY_HEIGHT, CFW_NAME, ESUDO, ANALOGSTICKS,
# GPTOKEYB and the functions get_controls, pm_platform_helper and pm_finish;
# and FOLDER/gptokeyb, which stands in for gptokeyb: it notes how it was
# started, and when FOLDER/exit-hotkey appears it does what the exit hotkey
# does - SIGTERM to the game by name (pkill -f), SIGKILL three seconds later
# if the game still runs - and notes which it took.
write_control_folder() {
    local folder="$1" roms="$2" arch="$3" width="$4" height="$5"
    mkdir -p "$folder"
    cat > "$folder/control.txt" <<EOF
# Stand-in for PortMaster's control.txt (written by the handheld package test).
controlfolder="$folder"
directory="${roms#/}"
DEVICE_ARCH="$arch"
DISPLAY_WIDTH=$width
DISPLAY_HEIGHT=$height
CFW_NAME="StandIn"
ESUDO=""
ANALOGSTICKS=1
GPTOKEYB="$folder/gptokeyb"
get_controls() {
    echo "get_controls" >> "$folder/calls"
    sdl_controllerconfig="standin,Stand-in pad,a:b0,b:b1,start:b9,platform:Linux,"
}
pm_platform_helper() {
    echo "pm_platform_helper \$*" >> "$folder/calls"
}
pm_finish() {
    echo "pm_finish" >> "$folder/calls"
    if [ -s "$folder/gptokeyb.pid" ]; then kill "\$(cat "$folder/gptokeyb.pid")" 2>/dev/null || true; fi
}
EOF
    cat > "$folder/gptokeyb" <<EOF
#!/bin/bash
# Stand-in for gptokeyb: notes its arguments, then waits for the exit hotkey.
echo \$\$ > "$folder/gptokeyb.pid"
echo "\$*" > "$folder/gptokeyb.args"
# The game runs by its whole path; the pattern must not match this script,
# whose own arguments hold the bare name.
target="/\$1"
while [ ! -e "$folder/exit-hotkey" ]; do sleep 0.1; done
rm -f "$folder/exit-hotkey"
pkill -TERM -f "\$target"
echo "SIGTERM" > "$folder/hotkey.took"
for _ in \$(seq 30); do
    pgrep -f "\$target" >/dev/null || exit 0
    sleep 0.1
done
pkill -KILL -f "\$target"
echo "SIGKILL" > "$folder/hotkey.took"
EOF
    chmod +x "$folder/gptokeyb"
    rm -f "$folder/calls" "$folder/gptokeyb.args" "$folder/gptokeyb.pid" "$folder/hotkey.took" "$folder/exit-hotkey"
}
