#pragma once
// Every file the game loads is its media folder's path followed by a bare
// file name, built in a fixed buffer.

// dir + fileName into out (255 usable characters). False, with out empty and
// an SDL error text naming the path, when it does not fit; never truncates.
bool buildMediaPath(char (&out)[256], const char* dir, const char* fileName);
