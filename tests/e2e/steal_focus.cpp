// steal_focus: maps a small window of its own and gives it the keyboard, as
// a player switching to another program does, then waits until it is ended.
// Prints its window id once it has the focus.
#include <X11/Xlib.h>

#include <cstdio>

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "steal_focus: cannot open the display\n");
        return 1;
    }
    const int screen = DefaultScreen(display);
    // In the bottom-right corner, clear of a game window at the top left.
    const int width = 48, height = 32;
    const Window window = XCreateSimpleWindow(display, RootWindow(display, screen),
                                              DisplayWidth(display, screen) - width,
                                              DisplayHeight(display, screen) - height, width, height, 0,
                                              BlackPixel(display, screen), WhitePixel(display, screen));
    XStoreName(display, window, "another program");
    XSelectInput(display, window, StructureNotifyMask | FocusChangeMask);
    XMapRaised(display, window);
    XEvent event;
    do XNextEvent(display, &event);
    while (event.type != MapNotify);
    XSetInputFocus(display, window, RevertToPointerRoot, CurrentTime);
    XSync(display, False);
    std::printf("0x%lx\n", window);
    std::fflush(stdout);
    for (;;) XNextEvent(display, &event);
}
