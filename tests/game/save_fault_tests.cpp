// A player's save must survive whatever happens while the next one is being
// written: a step that fails, a write cut short, the process killed between
// any two steps. Afterwards "cont.tll" is the previous save or the new one,
// whole, and it loads.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "game/continue_file.h"
#include "gameplay_fixture.h"

namespace gameplay_test {
namespace {

class SaveFaultTest : public GameplayTest {
protected:
    void SetUp() override {
        GameplayTest::SetUp();
        for (int index = 0; index < 60; ++index)
            game.play.levelStore[index] = levelFromPicture({"P.a.X", ".....", "A...B"});
        installLevel(game.play.levelStore[7], 7);
        game.play.lives = 5;
        game.play.score = 300;
        game.play.unlockedStarts = 1;
        ASSERT_TRUE(writeContinueFile());
        previous = continueFileText();
        // The game moves on; the next save holds something else.
        game.play.score = 4100;
        game.play.unlockedStarts = 2;
        next = formatContinueText(snapshotOfPlay());
        ASSERT_NE(previous, next);
    }
    void TearDown() override { continueFileOps = defaultContinueFileOps; }

    std::string path() const { return media->dir() + "cont.tll"; }
    // The file on disk is one of the two saves, whole, and the game takes it.
    void expectWholeSave(const std::string& expected) {
        EXPECT_EQ(continueFileText(), expected);
        testing::internal::CaptureStderr();
        const bool loaded = loadContinueFile();
        const std::string messages = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(loaded) << messages;
        EXPECT_EQ(formatContinueText(snapshotOfPlay()), expected);
    }

    std::string previous, next;
};

// Injected steps. Each does the real work of its step (or part of it) and
// then fails or dies, as chosen by the test.
enum class Fault { None, FailShortWrite, KillAfterCreate, KillMidWrite, KillAfterFlush,
                   KillAfterSync, KillAfterClose, KillAfterRename };
Fault fault = Fault::None;
bool removeFails = false;

void dieIf(Fault point) {
    if (fault == point) raise(SIGKILL);
}
FILE* openStep(const char* path, const char* mode) {
    FILE* file = defaultContinueFileOps.open(path, mode);
    dieIf(Fault::KillAfterCreate);
    return file;
}
size_t writeStep(const void* data, size_t size, size_t count, FILE* file) {
    if (fault == Fault::FailShortWrite || fault == Fault::KillMidWrite) {
        // Half the text reaches the disk, then the write stops.
        const size_t half = size * count / 2;
        defaultContinueFileOps.write(data, 1, half, file);
        defaultContinueFileOps.flush(file);
        defaultContinueFileOps.sync(file);
        dieIf(Fault::KillMidWrite);
        errno = ENOSPC;
        return half / size;
    }
    return defaultContinueFileOps.write(data, size, count, file);
}
int flushStep(FILE* file) {
    const int result = defaultContinueFileOps.flush(file);
    dieIf(Fault::KillAfterFlush);
    return result;
}
int syncStep(FILE* file) {
    const int result = defaultContinueFileOps.sync(file);
    dieIf(Fault::KillAfterSync);
    return result;
}
int closeStep(FILE* file) {
    const int result = defaultContinueFileOps.close(file);
    dieIf(Fault::KillAfterClose);
    return result;
}
int renameStep(const char* from, const char* to) {
    const int result = defaultContinueFileOps.rename(from, to);
    dieIf(Fault::KillAfterRename);
    return result;
}
int removeStep(const char* path) {
    if (removeFails) {
        errno = EACCES;
        return -1;
    }
    return defaultContinueFileOps.remove(path);
}
const ContinueFileOps injectedOps = {openStep, writeStep, flushStep, syncStep, closeStep, renameStep, removeStep};

TEST_F(SaveFaultTest, KilledWhileSavingLeavesOneWholeSave) {
    struct Case { const char* when; Fault fault; bool newSaveDone; };
    const Case cases[] = {
        {"after creating the new file", Fault::KillAfterCreate, false},
        {"half-way through writing", Fault::KillMidWrite, false},
        {"after flushing", Fault::KillAfterFlush, false},
        {"after syncing", Fault::KillAfterSync, false},
        {"after closing, before the rename", Fault::KillAfterClose, false},
        {"right after the rename", Fault::KillAfterRename, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        // Each case starts from the previous save on disk.
        media->write("cont.tll", previous);
        fault = c.fault;
        continueFileOps = injectedOps;
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            writeContinueFile();
            _exit(0);  // not reached: the save kills the process first
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
        fault = Fault::None;
        continueFileOps = defaultContinueFileOps;

        // Whatever the dead save left beside the file is never read as a save.
        const std::string expected = c.newSaveDone ? next : previous;
        expectWholeSave(expected);
        // The next save goes through and tidies up.
        game.play.score = 4100;
        game.play.unlockedStarts = 2;
        ASSERT_TRUE(writeContinueFile());
        EXPECT_EQ(continueFileText(), next);
        EXPECT_FALSE(std::filesystem::exists(path() + ".new"));
    }
}

TEST_F(SaveFaultTest, FailedStepsKeepAWholeSaveThatLoads) {
    struct Case { const char* what; bool removeFails; };
    const Case cases[] = {
        {"a write cut short by a full disk", false},
        {"a write cut short, and its half file cannot be removed", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        media->write("cont.tll", previous);
        fault = Fault::FailShortWrite;
        removeFails = c.removeFails;
        continueFileOps = injectedOps;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(writeContinueFile());
        const std::string message = testing::internal::GetCapturedStderr();
        EXPECT_NE(message.find(path()), std::string::npos) << message;
        EXPECT_NE(message.find("write"), std::string::npos) << message;
        fault = Fault::None;
        removeFails = false;
        continueFileOps = defaultContinueFileOps;
        expectWholeSave(previous);
        game.play.score = 4100;
        game.play.unlockedStarts = 2;
        ASSERT_TRUE(writeContinueFile());
        EXPECT_EQ(continueFileText(), next);
        EXPECT_FALSE(std::filesystem::exists(path() + ".new"));
    }
}

}  // namespace
}  // namespace gameplay_test
