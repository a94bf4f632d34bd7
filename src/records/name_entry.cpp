// "records_name": after a game that made the table, the player types a name,
// on the keyboard or arcade style with a pad's cross, and the entry is made.
#include "records/name_entry.h"

#include <cstdio>

#include "frontend/menu.h"
#include "frontend/starters.h"
#include "game/game_context.h"
#include "game/screen_layout.h"
#include "game/shared_helpers.h"
#include "platform/input.h"
#include "platform/typed_key.h"
#include "platform/video.h"
#include "records/records_file.h"
#include "records/records_store.h"
#include "records/records_table_page.h"

namespace {

// Up and down on a pad step through these, arcade style.
constexpr char Alphabet[] = " ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr int AlphabetSize = sizeof Alphabet - 1;

struct NameEntry {
    int skill = 0, score = 0, level = 1;
    std::string recordingPath;
    std::string enteredSave;
    char name[RecordsTable::MaxNameLength + 1] = {};
    int cursor = 0;
    // The last name entered, offered whole: the first letter typed, or
    // Backspace, replaces it; the cross edits it in place.
    bool offered = false;
};
NameEntry entry;
[[maybe_unused]] const bool entryResets = (resetAlongWithGameContext([] { entry = NameEntry{}; }), true);

std::string enteredName() {
    std::string name = entry.name;
    while (!name.empty() && name.back() == ' ') name.pop_back();
    while (!name.empty() && name.front() == ' ') name.erase(0, 1);
    return isRecordName(name) ? name : std::string("PLAYER");
}

int nameLength() { return static_cast<int>(std::char_traits<char>::length(entry.name)); }

void putLetter(char letter) {
    const int max = static_cast<int>(RecordsTable::MaxNameLength);
    if (entry.cursor >= max) return;
    entry.name[entry.cursor] = letter;
    if (entry.cursor + 1 < max) ++entry.cursor;
    else entry.cursor = max - 1;
}

// Up or down on the letter under the cursor; an empty place starts at 'A'.
void stepLetter(int step) {
    char& letter = entry.name[entry.cursor];
    if (letter == '\0') {
        letter = 'A';
        return;
    }
    int index = 0;
    while (index < AlphabetSize && Alphabet[index] != letter) ++index;
    letter = Alphabet[(index + step + AlphabetSize) % AlphabetSize];
}

char typedCharacter(int sym) {
    if (sym >= SDLK_a && sym <= SDLK_z) return static_cast<char>('A' + (sym - SDLK_a));
    if (sym >= SDLK_0 && sym <= SDLK_9) return static_cast<char>(sym);
    if (sym >= SDLK_KP0 && sym <= SDLK_KP9) return static_cast<char>('0' + (sym - SDLK_KP0));
    if (sym == SDLK_SPACE) return ' ';
    return '\0';
}

void finishNameEntry() {
    RecordEntry made;
    made.name = enteredName();
    made.score = entry.score;
    made.level = entry.level;
    made.date = todayText();
    const AddedEntry added = addRecordEntry(entry.skill, made, entry.recordingPath, entry.enteredSave);
    if (!added.saved) {
        // The table on disk is as it was, without this entry to mark: the
        // title menu says so, as it does for a save that failed.
        titleMenuEntry();
        showTitleNote(TitleNote::RecordNotSaved);
        return;
    }
    startRecordsTable(entry.skill, added.place, false);
}

// True when the entry is over.
bool readNameKeys() {
    InputState& input = game.input;
    const TypedKey& typed = lastTypedKey();
    // A ends the entry, as the pad's own A does; the other buttons type nothing.
    if (typed.kind == TypedKind::ButtonKey) return typed.value == CODE_A;
    if (typed.kind == TypedKind::Key) {
        if (typed.value == SDLK_RETURN || typed.value == SDLK_KP_ENTER) return true;
        if (entry.offered && (typed.value == SDLK_BACKSPACE || typedCharacter(typed.value))) {
            entry = NameEntry{entry.skill, entry.score, entry.level, entry.recordingPath, entry.enteredSave};
            if (typed.value == SDLK_BACKSPACE) return false;
        }
        if (typed.value == SDLK_BACKSPACE) {
            if (entry.name[entry.cursor] == '\0' || entry.cursor == nameLength() - 1) {
                if (entry.name[entry.cursor] == '\0' && entry.cursor > 0) --entry.cursor;
                entry.name[entry.cursor] = '\0';
            } else if (entry.cursor > 0) {
                --entry.cursor;
            }
        }
        if (const char letter = typedCharacter(typed.value)) putLetter(letter);
    }
    if (typed.kind == TypedKind::PadButton) {
        const int code = mapPadButton(game.input.padLayout, typed.value);
        if (code == CODE_START || code == CODE_A) return true;
    }
    for (int code : {CODE_UP, CODE_DOWN, CODE_LEFT, CODE_RIGHT})
        if (input.key(code) == 1) entry.offered = false;
    if (input.key(CODE_UP) == 1) { input.lock(); stepLetter(1); }
    if (input.key(CODE_DOWN) == 1) { input.lock(); stepLetter(-1); }
    if (input.key(CODE_LEFT) == 1 && entry.cursor > 0) { input.lock(); --entry.cursor; }
    if (input.key(CODE_RIGHT) == 1 && entry.cursor < nameLength() &&
        entry.cursor + 1 < static_cast<int>(RecordsTable::MaxNameLength)) {
        input.lock();
        ++entry.cursor;
    }
    return false;
}

void drawNameEntry() {
    drawTitlePicture();
    BitmapFont& big = game.fonts.big;
    BitmapFont& text = game.fonts.text;
    big.variant = 0;
    big.y = static_cast<float>(scaled(50));
    big.DrawText("New record!", 1, 0, 0);
    text.variant = 1;
    text.y = static_cast<float>(scaled(88));
    const std::string line = std::string(skillName(entry.skill)) + "  score " + numberText(entry.score);
    text.DrawText(line.c_str(), 1, 0, 0);
    text.y = static_cast<float>(scaled(106));
    text.DrawText("Your name:", 1, 0, 0);

    // Eight places, the empty ones as dots; the cursor's place underlined.
    char shown[RecordsTable::MaxNameLength + 1] = {};
    for (size_t i = 0; i < RecordsTable::MaxNameLength; ++i) {
        const char c = entry.name[i];
        shown[i] = c == '\0' ? '.' : (c == ' ' ? '_' : c);
    }
    big.y = static_cast<float>(scaled(124));
    big.DrawText(shown, 1, 0, 0);
    const int left = static_cast<int>(big.x) + big.TextWidth(shown, static_cast<size_t>(entry.cursor));
    const int width = big.Advance(static_cast<unsigned char>(shown[entry.cursor]));
    fillScreenRect(left, scaled(124) + big.rowHeight, width > 2 ? width - 1 : 1, scaled(2), mapRgb(255, 230, 120));

    big.y = static_cast<float>(scaled(168));
    big.DrawText("OK", 1, 0, 0);
    text.y = static_cast<float>(scaled(206));
    text.DrawText("Type it, or up/down/left/right", 1, 0, 0);
    text.y = static_cast<float>(scaled(220));
    text.DrawText("Return, Start or A ends", 1, 0, 0);
    text.variant = 0;
}

}  // namespace

void startNameEntry(int skill, int score, int level, const std::string& recordingPath,
                    const std::string& enteredSave) {
    entry = NameEntry{};
    entry.skill = skill;
    entry.score = score;
    entry.level = level;
    entry.recordingPath = recordingPath;
    entry.enteredSave = enteredSave;
    const std::string last = loadRecords().lastName;
    std::snprintf(entry.name, sizeof entry.name, "%s", last.c_str());
    entry.cursor = 0;
    entry.offered = !last.empty();
    startPage(drawNameEntry, "records_name");
}

void nameEntryFrame() {
    if (!pageFadingIn()) {
        drawNameEntry();
        flip();
    }
    if (game.subState != "") return;
    const bool okClicked = game.fonts.big.HitTest(game.input.clickX, game.input.clickY) == 1;
    if (readNameKeys() || okClicked) finishNameEntry();
}

void keepNameEntryOnClose() {
    if (game.state == "records_name") finishNameEntry();
}
