#pragma once
// Every change of screen goes the same way: the picture on the display is kept
// in back buffer 0, the new page is drawn and kept in buffer 1, the display is
// put back as it was, and the fade carries it from one to the other over the
// following frames.
void startScreenTransition(void (*drawNewPage)(), int transition);
