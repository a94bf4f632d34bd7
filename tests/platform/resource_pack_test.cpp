/*
 * Tests ResourcePack and the sprite loader that reads pictures through it. LoadIndex reads a text
 * index of name, offset and size records, each naming a span of one archive file. The fixture
 * writes an archive holding a red 4 by 4 and a green 6 by 2 BMP back to back, then writes an index
 * and loads it into the global game.pack. The tests cover parsing (the end marker, the record
 * limit, stray tokens), Find's fallback to the last entry, and rejection of overlong names and
 * out-of-bounds spans with a message on stderr. They also cover a missing archive or index file.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "fixtures.h"
#include "game/game_context.h"
#include "platform/resource_pack.h"
#include "platform/sprite.h"
#include "support/test_support.h"

using namespace testing_support;

namespace {

class Pack : public testing::Test {
protected:
    void SetUp() override {
        startHeadless();
        // The archive is the two BMP files' bytes back to back, so green starts at offset
        // red.size().
        red = fixtures::bmpBytes(fixtures::trueColour(4, 4, 255, 0, 0));
        green = fixtures::bmpBytes(fixtures::trueColour(6, 2, 0, 255, 0));
        media.write("gfx.pak", red + green);
    }

    // Writes the index and loads it into the game's pack.
    ResourcePack& load(const std::string& index) {
        media.write("gfx.def", index);
        game.pack.LoadIndex(media.dir().c_str(), "gfx.pak", "gfx.def");
        return game.pack;
    }
    std::string twoImages() const {
        // Each record is name, offset and size, and the word end stops reading.
        return "red.bmp 0 " + std::to_string(red.size()) + "\ngreen.bmp " +
               std::to_string(red.size()) + " " + std::to_string(green.size()) + "\nend 0 0\n";
    }
    // Loads a sprite through the pack; returns its width, or -1 with the message.
    int loadWidth(const char* name, std::string* message = nullptr) {
        sprite s;
        testing::internal::CaptureStderr();
        // Load returns 0 on success. Failure text goes to stderr, which is captured here so tests
        // can match it.
        int result = s.Load(media.dir().c_str(), name, 0, 0);
        std::string text = testing::internal::GetCapturedStderr();
        if (message) *message = text;
        return result == 0 ? s.imageWidth : -1;
    }

    TempDir media;
    std::string red, green;
};

}  // namespace

TEST_F(Pack, IndexNamesEntriesWithOffsetAndSize) {
    ResourcePack& pack = load(twoImages());
    EXPECT_EQ(pack.entryCount, 2);
    // LoadIndex stores full paths, the directory followed by the file name.
    EXPECT_EQ(std::string(pack.packPath), media.dir() + "gfx.pak");
    EXPECT_EQ(std::string(pack.indexPath), media.dir() + "gfx.def");
    EXPECT_STREQ(pack.entryName[1], "green.bmp");
    EXPECT_EQ(pack.entryOffset[1], static_cast<int32_t>(red.size()));

    size_t size = 0;
    // ReadEntry hands back the entry's bytes and their count; the test frees the buffer with
    // std::free.
    unsigned char* bytes = pack.ReadEntry(1, &size);
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes), size), green);
    std::free(bytes);
}

TEST_F(Pack, FindFallsBackToTheLastEntryWithoutComparingIt) {
    // The record after end is never read, so the pack still has two entries.
    ResourcePack& pack = load(twoImages() + "ignored.bmp 0 0\n");
    struct Case {
        const char* name;
        int entry;
    } cases[] = {{"red.bmp", 0}, {"green.bmp", 1}, {"blue.bmp", 1}, {"RED.BMP", 1}, {"", 1}};
    for (const Case& c : cases) EXPECT_EQ(pack.Find(c.name), c.entry) << c.name;

    // A lone entry answers for every name.
    load("only.bmp 0 10 end 0 0");
    EXPECT_EQ(game.pack.entryCount, 1);
    EXPECT_EQ(game.pack.Find("anything.png"), 0);
}

TEST_F(Pack, SpritesComeFromThePackWheneverItHasEntries) {
    // A loose file of the same name is never looked at.
    fixtures::saveBmp(fixtures::trueColour(9, 9, 0, 0, 255), media.path() / "red.bmp");
    load(twoImages());
    EXPECT_EQ(loadWidth("red.bmp"), 4);
    EXPECT_EQ(loadWidth("green.bmp"), 6);
    // An unknown name takes the last entry, green, whose width is 6.
    EXPECT_EQ(loadWidth("not-in-the-pack.png"), 6);

    // "end" first: an empty pack, so loose files are used.
    load("end 0 0\nred.bmp 0 10\n");
    EXPECT_EQ(game.pack.entryCount, 0);
    // An empty pack sends Load to the loose file, which is 9 pixels wide.
    EXPECT_EQ(loadWidth("red.bmp"), 9);
}

TEST_F(Pack, RecordsWithoutEndFillUpToTheLimit) {
    // With no end marker, every slot up to MaxEntries is filled. Slots past the one real record
    // keep empty names and zero offset and size.
    ResourcePack& pack = load("red.bmp 0 " + std::to_string(red.size()));
    EXPECT_EQ(pack.entryCount, ResourcePack::MaxEntries);
    EXPECT_STREQ(pack.entryName[1], "");
    EXPECT_EQ(pack.entryOffset[999], 0);
    EXPECT_EQ(pack.entrySize[999], 0);
    EXPECT_EQ(pack.Find("red.bmp"), 0);
    // The last slot, 999, answers for every name that does not match.
    EXPECT_EQ(pack.Find("other.bmp"), 999);
    // The empty fallback entry decodes to nothing: the loader says so.
    std::string message;
    EXPECT_EQ(loadWidth("other.bmp", &message), -1);
    EXPECT_EQ(message.rfind("Couldn't load other.bmp: ", 0), 0u) << message;
}

TEST_F(Pack, OnlyTheFirstThousandRecordsAreRead) {
    std::string index;
    // These are 1001 records, e0.bmp to e1000.bmp. Only the first 1000 are stored, so e1000.bmp
    // falls back to slot 999.
    for (int i = 0; i < 1001; ++i) index += "e" + std::to_string(i) + ".bmp 0 1\n";
    index += "end 0 0\n";
    ResourcePack& pack = load(index);
    EXPECT_EQ(pack.entryCount, 1000);
    EXPECT_STREQ(pack.entryName[999], "e999.bmp");
    EXPECT_EQ(pack.Find("e1000.bmp"), 999);
}

TEST_F(Pack, OddTokens) {
    // "END" is a name like any other; a word where a number belongs keeps the
    // field and becomes the next record's name.
    ResourcePack& pack = load("END 1 2\nred.bmp 3 four.bmp 5 6\nend");
    EXPECT_EQ(pack.entryCount, 3);
    EXPECT_STREQ(pack.entryName[0], "END");
    EXPECT_STREQ(pack.entryName[1], "red.bmp");
    EXPECT_EQ(pack.entryOffset[1], 3);
    // Reading red.bmp's size fails on the word four.bmp, so the size becomes 0. That word then
    // starts record 2, with offset 5 and size 6.
    EXPECT_EQ(pack.entrySize[1], 0);
    EXPECT_STREQ(pack.entryName[2], "four.bmp");
    EXPECT_EQ(pack.entrySize[2], 6);
}

TEST_F(Pack, HostileEntriesFailToLoadWithAReason) {
    // name40 exceeds the 31-character limit, while prefix31 is exactly at it.
    std::string name40(40, 'n');
    std::string prefix31 = name40.substr(0, 31);
    std::string fileSize = std::to_string(red.size() + green.size());
    std::string redEntry = "red.bmp 0 " + std::to_string(red.size());
    struct Case {
        std::string index;
        const char* request;
        const char* reason;
    } cases[] = {
        {name40 + " 0 10 last.bmp 0 10 end", "overlong.bmp", nullptr},
        {"a.bmp 0 10 " + name40 + " 0 10 end", "x.bmp", "longer than 31"},
        {"a.bmp 0 10 " + prefix31 + "x 0 10 end", prefix31.c_str(), "longer than 31"},
        {"bad.bmp -5 10 end", "bad.bmp", "does not lie within"},
        {"bad.bmp 0 -10 end", "bad.bmp", "does not lie within"},
        {"bad.bmp 2147483647 10 end", "bad.bmp", "does not lie within"},
        {"bad.bmp 10 2147483647 end", "bad.bmp", "does not lie within"},
        {"bad.bmp 1 " + fileSize + " end", "bad.bmp", "does not lie within"},
        {"bad.bmp 0 99999999999999 end", "bad.bmp", "out of range"},
        {"bad.bmp -99999999999999 1 end", "bad.bmp", "out of range"},
        // Found by its name even with a good entry after it, never that entry's picture.
        {"bad.bmp 0 99999999999999 " + redEntry + " end", "bad.bmp", "out of range"},
        {"bad.bmp 4294967296 10 " + redEntry + " end", "bad.bmp", "out of range"},
    };
    // Each index is checked when the named entry is loaded, not when the index is read. An
    // overlong name fails with "longer than 31". A negative offset or size, or a span running past
    // the archive's end, fails with "does not lie within"; for example, offset 1 plus the whole
    // file size ends one byte past the end. A number that does not fit 32 bits fails with "out of
    // range".
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        load(c.index);
        std::string message;
        int width = loadWidth(c.request, &message);
        // Cases without a reason only have to finish loading; their result is not asserted.
        if (!c.reason) continue;
        EXPECT_EQ(width, -1);
        // Each failure message begins with "Couldn't load " and the requested name, then gives the
        // reason.
        EXPECT_EQ(message.rfind(std::string("Couldn't load ") + c.request + ": ", 0), 0u) << message;
        EXPECT_NE(message.find(c.reason), std::string::npos) << message;
    }
    // An overlong name never matches the request that its first 31 characters spell.
    load(name40 + " 0 10 red.bmp 0 " + std::to_string(red.size()) + " end");
    // The overlong first entry never matches its own 31-character prefix, so Find goes on to the
    // fallback, index 1.
    EXPECT_EQ(game.pack.Find(prefix31.c_str()), 1);
    load(name40 + " 0 99999999999999 " + redEntry + " end");
    EXPECT_EQ(game.pack.Find(prefix31.c_str()), 1);
}

TEST_F(Pack, MissingArchiveFailsEachImage) {
    load(twoImages());
    // The archive is removed after the index was loaded, so the failure shows up at image load
    // time and names gfx.pak.
    std::filesystem::remove(media.path() / "gfx.pak");
    std::string message;
    EXPECT_EQ(loadWidth("red.bmp", &message), -1);
    EXPECT_NE(message.find("Couldn't load red.bmp: cannot open the image archive"), std::string::npos)
        << message;
    EXPECT_NE(message.find("gfx.pak"), std::string::npos);
}

TEST_F(Pack, MissingIndexEndsTheProgram) {
    std::string expected = "Couldn't load " + media.dir() + "nothing.def\n";
    // A missing index prints its full path and exits with status 0 instead of returning.
    EXPECT_EXIT(game.pack.LoadIndex(media.dir().c_str(), "gfx.pak", "nothing.def"),
                testing::ExitedWithCode(0), expected);
}
