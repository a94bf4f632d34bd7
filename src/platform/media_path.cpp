/*
 * Joins a folder and a file name in a fixed buffer, or reports failure.
 */
#include "platform/media_path.h"

#include <cstdio>

#include "platform/error_text.h"

bool buildMediaPath(char (&out)[256], const char* dir, const char* fileName) {
    int length = std::snprintf(out, sizeof out, "%s%s", dir, fileName);
    // snprintf returns the untruncated length, so 256 or more means the path was cut.
    if (length < 0 || length >= static_cast<int>(sizeof out)) {
        out[0] = '\0';
        setErrorText("path %s%s is longer than %d characters", dir, fileName,
                     static_cast<int>(sizeof out) - 1);
        return false;
    }
    return true;
}
