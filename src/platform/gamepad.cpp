#include "platform/gamepad.h"

#include <sys/stat.h>

#include <cstdio>

#include "platform/platform_state.h"

namespace {

// The device nodes of every input device live here; the folder changes when
// one is added or removed. Looking costs one system call a frame.
long long inputFolderStamp() {
    struct stat info {};
    if (stat("/dev/input", &info) != 0) return 0;
    return static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec;
}

// A second look catches a device whose node the system opens to the game only
// a moment after creating it.
constexpr int FramesToSecondLook = 25;

// Opens pad 0 if there is one; true when it opened.
bool openFirstPad(bool reportFailure) {
    if (SDL_NumJoysticks() <= 0) return false;
    platformState().video.joystick = SDL_JoystickOpen(0);
    SDL_JoystickEventState(SDL_ENABLE);
    if (!platformState().video.joystick) {
        if (reportFailure) std::fprintf(stderr, "Couldn't open joystick 0: %s\n", SDL_GetError());
        return false;
    }
    const char* name = SDL_JoystickName(0);
    gamepadWatch.open = true;
    gamepadWatch.name = name ? name : "";
    return true;
}

PadChange attachedChange() {
    SDL_Joystick* pad = platformState().video.joystick;
    return padLayoutOf(SDL_JoystickNumHats(pad), SDL_JoystickNumAxes(pad)) == PadLayout::Desktop
               ? PAD_DESKTOP_ATTACHED
               : PAD_HANDHELD_ATTACHED;
}

void lookAgain() {
    const bool wasOpen = gamepadWatch.open;
    const std::string wasName = gamepadWatch.name;
    if (platformState().video.joystick) SDL_JoystickClose(platformState().video.joystick);
    platformState().video.joystick = nullptr;
    gamepadWatch.open = false;
    gamepadWatch.name.clear();
    // SDL 1.2 lists the joysticks once, when its joystick part starts.
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) < 0) {
        if (wasOpen) pushGamepadEvent(PAD_REMOVED);
        return;
    }
    const bool isOpen = openFirstPad(false);
    const bool same = wasOpen && isOpen && wasName == gamepadWatch.name;
    if (wasOpen && !same) pushGamepadEvent(PAD_REMOVED);
    if (isOpen && !same) pushGamepadEvent(attachedChange());
}

}  // namespace

GamepadWatch gamepadWatch;

void pushGamepadEvent(PadChange change) {
    SDL_Event event{};
    event.type = GamepadEvent;
    event.user.type = GamepadEvent;
    event.user.code = change;
    SDL_PushEvent(&event);
}

PadLayout padLayoutOf(int hats, int axes) { return hats > 0 || axes > 0 ? PadLayout::Desktop : PadLayout::Handheld; }

void openGamepad() {
    if (!gamepadWatch.deviceListStamp) gamepadWatch.deviceListStamp = inputFolderStamp;
    gamepadWatch.lastStamp = gamepadWatch.deviceListStamp();
    // The handheld's own buttons are what the poll expects unless told otherwise.
    if (openFirstPad(true) && attachedChange() == PAD_DESKTOP_ATTACHED) pushGamepadEvent(PAD_DESKTOP_ATTACHED);
}

void watchGamepads() {
    if (!gamepadWatch.deviceListStamp) return;
    const long long stamp = gamepadWatch.deviceListStamp();
    if (stamp != gamepadWatch.lastStamp) {
        gamepadWatch.lastStamp = stamp;
        gamepadWatch.framesToSecondLook = FramesToSecondLook;
        lookAgain();
    } else if (gamepadWatch.framesToSecondLook > 0 && --gamepadWatch.framesToSecondLook == 0) {
        lookAgain();
    }
}
