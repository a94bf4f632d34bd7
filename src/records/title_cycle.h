#pragma once
// The title screen's idle cycle: after 30 seconds without input on the title
// menu, the three tables a few seconds each, then a demo game, then the menu
// again. Any key, button or click returns to the menu at once, as it was left.

// Every frame of the title menu: true when the cycle takes the screen now.
bool titleIdleFrame();
// A table page of the cycle has been shown long enough: the next table, or
// the demo. Called by the table page while the cycle runs.
void titleCycleNext();
// Any input during the cycle: back to the title menu as it was left.
void endTitleCycle();
bool titleCycleRunning();
