#pragma once
// The records in a player's run: every game recorded from its start, a name
// entered for a game that makes its skill's table, the tables, and watching
// their games. Start-up wires them in for a live run only: a --record or
// --replay session plays as it always did, and adds to no table.
void wireRecords();
// Before every frame's input poll: the recorded game's frame count, the
// watched game's next frame.
void recordsFrameStarted();
