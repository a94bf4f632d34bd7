#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "platform/error_text.h"

TEST(ErrorText, KeepsLongTextsAndWideNumbers) {
    std::string path(300, 'p');
    setErrorText("%s is %lld bytes", path.c_str(), 12345678901LL);
    EXPECT_EQ(std::string(SDL_GetError()), path + " is 12345678901 bytes");
    EXPECT_STREQ(errorText(), SDL_GetError());
}
