#pragma once
// "Enable Sound?" at start-up. The answer only sets the two volumes.

// One pass: poll, draw, read the keys and the press, present. True once the
// question is answered (or the window was closed).
bool soundQuestionPass();
// Start-up asks it once a frame until it is answered (core/sound_question_loop.h).
