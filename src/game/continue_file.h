#pragma once

// The continue file "cont.tll" in the media directory.
bool continueFileExists();
// Sets up the saved level and applies the file; false (nothing applied) when
// the file is damaged.
bool loadContinueFile();
// Writes the whole play state; false (the previous file kept) when it fails.
bool writeContinueFile();
