#pragma once
// Every change of screen goes the same way: the picture on the display is kept
// in back buffer 0, the new page is drawn and kept in buffer 1, the display is
// put back as it was, and the fade carries it from one to the other over the
// following frames. The menus and pages, the next level and the statistics
// pages all change screens through here.
#include "effects/fade.h"
#include "platform/video.h"

template <typename DrawPage>
void startScreenTransition(fade& fader, int transition, int frames, DrawPage drawNewPage) {
    screen_screen2(0);
    drawNewPage();
    screen_screen2(1);
    screen2_screen(0);
    fader.Start(transition, frames);
}
