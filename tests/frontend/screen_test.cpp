#include "screen_test.h"

#include "frontend/title_menu.h"

void ScreenTest::openScreen(int width, int height, int scale) {
    testing_support::startHeadless(width, height, scale);
    frameTimerSkipWaits();
    fixture::writeMedia(media.dir(), scale, width, height);
    fixture::loadScreenAssets(media.dir());
}

void ScreenTest::frame(void (*handler)()) {
    game.input.poll();
    handler();
}

void ScreenTest::frames(void (*handler)(), int n) {
    for (int i = 0; i < n; ++i) frame(handler);
}

void ScreenTest::tapKey(void (*handler)(), SDLKey sym) {
    testing_support::pushKeyDown(sym);
    frame(handler);
    testing_support::pushKeyUp(sym);
    frame(handler);
}

void ScreenTest::tapButton(void (*handler)(), int button) {
    testing_support::pushButtonDown(button);
    frame(handler);
    testing_support::pushButtonUp(button);
    frame(handler);
}

void ScreenTest::tapScreen(void (*handler)(), int x, int y) {
    testing_support::pushMouseDown(x, y);
    frame(handler);
    testing_support::pushMouseUp(x, y);
    frame(handler);
}

int ScreenTest::enterTitleMenu() {
    initIntroFrame();
    int count = 0;
    while (game.subState != "intro" && count < 1000) {
        frame(introFrame);
        ++count;
    }
    return count;
}
