// "records_table": one skill's table of the best games, from which an entry's
// game can be watched; also the pages of the title's idle cycle.
#include "records/records_table_page.h"

#include <algorithm>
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
#include "records/title_cycle.h"
#include "records/watch.h"

namespace {

// How long the title's idle cycle shows each table.
constexpr int CycleTableSeconds = 5;

struct TablePage {
    int skill = 0;
    int marked = -1;
    int selected = 0;
    bool titleAsLeft = false;
    int shownFrames = 0;
    std::string problem;  // why the last entry chosen cannot be watched
    RecordsTable table;
    TableColumns columns;  // laid out when the table is loaded
    bool watchable[RecordsTable::EntriesPerSkill] = {};
};
TablePage page;
[[maybe_unused]] const bool pageResets = (resetAlongWithGameContext([] { page = TablePage{}; }), true);

constexpr int TableTop = 30, RowStep = 15, FirstRowY = 46;
// A third of a letter at the least between one column and the next.
constexpr int MinColumnGap = 3;
constexpr const char* ColumnHeadings[TableColumnCount] = {"", "name", "score", "level", "date"};

// Rank (a star when its game cannot be watched), name, score, level, date
// (from the year's two last digits, or without the year: see table_columns.h).
void rowTexts(int row, const RecordEntry& e, DateForm dates, std::string (&texts)[TableColumnCount]) {
    texts[RankColumn] = std::to_string(row + 1) + (page.watchable[row] ? "" : "*");
    texts[NameColumn] = e.name;
    texts[ScoreColumn] = numberText(e.score);
    texts[LevelColumn] = levelText(e);
    const bool fullDate = e.date.size() == 10;
    texts[DateColumn] = dates == DateForm::None ? "" : !fullDate ? e.date : e.date.substr(dates == DateForm::NoYear ? 5 : 2);
}

// Each column as wide as its widest text in any of the three tables (the rank
// as wide as "10*" always), the room left shared evenly between the columns:
// the columns stand still when Left/Right turns to another skill's page.
TableColumns tableColumns(BitmapFont& font, const RecordsTable& table) {
    int widths[TableColumnCount] = {};
    for (int c = 0; c < TableColumnCount; ++c) widths[c] = font.TextWidth(ColumnHeadings[c]);
    widths[RankColumn] = std::max(widths[RankColumn], font.TextWidth("10*"));
    int noYearWidth = widths[DateColumn];
    std::string texts[TableColumnCount];
    for (const std::vector<RecordEntry>& entries : table.skills) {
        for (size_t i = 0; i < entries.size(); ++i) {
            rowTexts(static_cast<int>(i), entries[i], DateForm::Full, texts);
            for (int c = 0; c < TableColumnCount; ++c)
                widths[c] = std::max(widths[c], font.TextWidth(texts[c].c_str()));
            rowTexts(static_cast<int>(i), entries[i], DateForm::NoYear, texts);
            noYearWidth = std::max(noYearWidth, font.TextWidth(texts[DateColumn].c_str()));
        }
    }
    // The rank clears the cursor on its left; the date keeps off the panel's edge.
    const int left = static_cast<int>(game.sprites.player.frameWidth) + scaled(2);
    return layOutTableColumns(left, game.screenWidth - scaled(5), widths, noYearWidth, scaled(MinColumnGap));
}

}  // namespace

TableColumns recordsTableColumns() { return page.columns; }

int recordsTableRowY(int row) { return scaled(FirstRowY + RowStep * row); }

namespace {


// A name cut after its last letter that fits before the score column.
void drawColumns(BitmapFont& font, int y, const TableColumns& at, const std::string (&texts)[TableColumnCount]) {
    font.y = static_cast<float>(y);
    font.DrawText(texts[RankColumn].c_str(), 2, 0, at.rankRight);
    font.x = static_cast<float>(at.nameLeft);
    size_t nameLength = texts[NameColumn].size();
    while (nameLength > 0 && font.TextWidth(texts[NameColumn].c_str(), nameLength) > at.nameRight - at.nameLeft)
        --nameLength;
    font.DrawText(texts[NameColumn].c_str(), nameLength, 0, 0, 0);
    font.DrawText(texts[ScoreColumn].c_str(), 2, 0, at.scoreRight);
    font.DrawText(texts[LevelColumn].c_str(), 2, 0, at.levelRight);
    font.DrawText(texts[DateColumn].c_str(), 2, 0, at.dateRight);
}

void drawTablePage() {
    drawTitlePicture();
    // A dark panel keeps the heading and the rows readable over the picture,
    // and off the title's logo.
    const int panelTop = 2;
    fillScreenRect(scaled(2), scaled(panelTop), game.screenWidth - scaled(4),
                   scaled(FirstRowY - panelTop + 10 * RowStep), mapRgb(28, 52, 30));
    BitmapFont& big = game.fonts.big;
    BitmapFont& text = game.fonts.text;
    big.variant = 0;
    big.y = static_cast<float>(scaled(4));
    const std::string heading = std::string("Records: ") + skillName(page.skill);
    big.DrawText(heading.c_str(), 1, 0, 0);
    const std::vector<RecordEntry>& entries = page.table.skills[page.skill];
    const int step = scaled(RowStep);
    // The rows in the small font, so that five columns fit a 320-pixel screen.
    BitmapFont& small = game.fonts.popup;
    small.Alpha(255);  // the play screen's score popups leave it faded
    small.variant = 0;
    const TableColumns& columns = page.columns;
    std::string texts[TableColumnCount];
    for (int c = 0; c < TableColumnCount; ++c) texts[c] = ColumnHeadings[c];
    if (columns.dates == DateForm::None) texts[DateColumn].clear();
    drawColumns(small, scaled(TableTop + 1), columns, texts);
    if (entries.empty()) {
        text.variant = 1;
        text.y = static_cast<float>(scaled(100));
        // A newer game's file is left alone, and this game keeps no records beside it.
        text.DrawText(page.table.heldByNewerGame ? "Kept by a newer version" : "No games yet", 1, 0, 0);
    }
    for (size_t i = 0; i < entries.size(); ++i) {
        const int y = recordsTableRowY(static_cast<int>(i));
        // The game just entered stands out on a lighter band.
        if (static_cast<int>(i) == page.marked)
            fillScreenRect(scaled(2), y - scaled(1), game.screenWidth - scaled(4), step, mapRgb(74, 112, 58));
        rowTexts(static_cast<int>(i), entries[i], columns.dates, texts);
        drawColumns(small, y, columns, texts);
        if (static_cast<int>(i) == page.selected) {
            sprite& cursor = game.sprites.player;
            cursor.x = 0;
            cursor.y = static_cast<float>(y - scaled(2));
            cursor.ChooseBlit(0);
        }
    }
    // The idle cycle's pages take no keys but the one that ends the cycle.
    if (!titleCycleRunning()) {
        text.variant = 1;
        text.y = static_cast<float>(scaled(204));
        text.DrawText(page.problem.empty() ? "Return: watch  Left/Right: skill" : page.problem.c_str(), 1, 0, 0);
        text.y = static_cast<float>(scaled(220));
        text.DrawText("Escape, Tab or Select: back", 1, 0, 0);
    }
    text.variant = 0;
}

void loadTable() {
    page.table = loadRecords();
    page.columns = tableColumns(game.fonts.popup, page.table);
    const std::vector<RecordEntry>& entries = page.table.skills[page.skill];
    for (size_t i = 0; i < RecordsTable::EntriesPerSkill; ++i) {
        page.watchable[i] = false;
        if (i >= entries.size()) continue;
        const std::string path = entryRecordingPath(entries[i]);
        std::FILE* file = path.empty() ? nullptr : std::fopen(path.c_str(), "rb");
        page.watchable[i] = file != nullptr;
        if (file) std::fclose(file);
    }
    const int count = static_cast<int>(entries.size());
    if (page.selected >= count) page.selected = count > 0 ? count - 1 : 0;
}

// After watching: the table again, to the title music.
void backToTable() {
    game.music.PlaySong(game.mediaDir, "fruits3.mod");
    startRecordsTable(page.skill, page.marked, page.titleAsLeft);
}

void watchSelected() {
    const std::vector<RecordEntry>& entries = page.table.skills[page.skill];
    if (page.selected >= static_cast<int>(entries.size())) return;
    const std::string path = entryRecordingPath(entries[page.selected]);
    std::string problem;
    if (path.empty() || !startWatching(path, backToTable, problem)) {
        if (!problem.empty()) std::fprintf(stderr, "grovetide: %s\n", problem.c_str());
        page.problem = "That game cannot be watched";
        page.watchable[page.selected] = false;
    }
}

void leaveTable() {
    InputState& input = game.input;
    input.lock();
    input.clearKeys();
    input.clearClick();
    if (!page.titleAsLeft) {
        game.state = "init_intro";
        return;
    }
    game.state = "intro";
    game.subState = "intro";
}

// True when the typed key or button leaves the page.
bool leaveKeyTyped() {
    const TypedKey& typed = lastTypedKey();
    if (typed.kind == TypedKind::Key) return typed.value == SDLK_ESCAPE || typed.value == SDLK_TAB;
    if (typed.kind == TypedKind::ButtonKey) return typed.value == CODE_B;
    if (typed.kind == TypedKind::PadButton) {
        const int code = mapPadButton(game.input.padLayout, typed.value);
        return code == CODE_SELECT || code == CODE_B;
    }
    return false;
}

void readTableKeys() {
    InputState& input = game.input;
    const int count = static_cast<int>(page.table.skills[page.skill].size());
    if (leaveKeyTyped()) {
        leaveTable();
        return;
    }
    auto switchSkill = [&](int step) {
        input.lock();
        page.skill = (page.skill + step + SkillCount) % SkillCount;
        page.marked = -1;
        page.selected = 0;
        page.problem.clear();
        loadTable();
    };
    if (input.key(CODE_LEFT) == 1) switchSkill(-1);
    else if (input.key(CODE_RIGHT) == 1) switchSkill(1);
    else if (input.key(CODE_DOWN) == 1 && page.selected + 1 < count) { input.lock(); ++page.selected; }
    else if (input.key(CODE_UP) == 1 && page.selected > 0) { input.lock(); --page.selected; }
    else if (input.key(CODE_START) == 1 || input.key(CODE_A) == 1) { input.lock(); watchSelected(); }
    else if (input.clickX > 0 || input.clickY > 0) {
        // A click on a row watches it; anywhere else leaves.
        const int row = (input.clickY - scaled(FirstRowY)) / scaled(RowStep);
        const bool onRow = input.clickY >= scaled(FirstRowY) && row >= 0 && row < count;
        input.clearClick();
        if (!onRow) {
            leaveTable();
            return;
        }
        page.selected = row;
        watchSelected();
    }
}

}  // namespace

void startRecordsTable(int skill, int marked, bool titleAsLeft) {
    page.skill = skill;
    page.marked = marked;
    page.selected = marked >= 0 ? marked : 0;
    page.titleAsLeft = titleAsLeft;
    page.problem.clear();
    page.shownFrames = 0;
    loadTable();
    startPage(drawTablePage, "records_table");
}

void recordsTableFrame() {
    if (watching()) return;
    if (!pageFadingIn()) {
        drawTablePage();
        flip();
    }
    if (titleCycleRunning()) {
        // The idle cycle shows each table for a while; any input ends it.
        if (lastTypedKey().kind != TypedKind::None || game.input.pressed) endTitleCycle();
        else if (++page.shownFrames >= CycleTableSeconds * game.fps) titleCycleNext();
        return;
    }
    if (game.subState != "") return;
    readTableKeys();
}
