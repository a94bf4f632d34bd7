#include "replay/game_start.h"

#include <algorithm>

#include "game/continue_file.h"
#include "game/game_context.h"
#include "platform/random.h"
#include "platform/text_reader.h"

namespace {

CarriedInput carriedInputOf(const InputState& in) {
    CarriedInput carried;
    const int fields[CarriedInput::FieldCount] = {in.lockCounter, in.pressed ? 1 : 0, in.pressX, in.pressY,
                                                  in.clickX,      in.clickY,         in.lastDown, in.hatHeld,
                                                  in.stickX,      in.stickY,         static_cast<int>(in.padLayout)};
    std::copy(std::begin(fields), std::end(fields), carried.fields);
    for (int code = 0; code < 1000 && carried.held.size() < CarriedInput::MaxHeld; ++code) {
        if (in.keys[code] != 0) carried.held.push_back(code);
    }
    return carried;
}

void applyCarriedInput(const CarriedInput& carried, InputState& in) {
    const int* f = carried.fields;
    in.lockCounter = f[0];
    in.pressed = f[1] != 0;
    in.pressX = f[2];
    in.pressY = f[3];
    in.clickX = f[4];
    in.clickY = f[5];
    in.lastDown = f[6];
    in.hatHeld = f[7];
    in.stickX = f[8];
    in.stickY = f[9];
    in.padLayout = f[10] == static_cast<int>(PadLayout::Desktop) ? PadLayout::Desktop : PadLayout::Handheld;
    std::fill(std::begin(in.keys), std::end(in.keys), 0);
    for (int code : carried.held) in.keys[code] = 1;
}

}  // namespace

void keepStartSave(Recording& header) {
    std::string text;
    switch (readWholeFile(continueFilePath(), text, MaxContinueFileSize)) {
        case FileRead::Ok:
            header.save = RecordedSave::Text;
            header.saveText = text;
            break;
        case FileRead::Missing: header.save = RecordedSave::None; break;
        case FileRead::TooLarge:
        case FileRead::Unreadable: header.save = RecordedSave::Unusable; break;
    }
}

Recording headerOfGameStartingNow(int startLevel, int skill, bool continued) {
    Recording header;
    header.scale = game.scale;
    header.width = game.screenWidth;
    header.height = game.screenHeight;
    const RandomPosition random = randomPosition();
    header.seed = random.seed;
    header.drawn = random.draws;
    header.hasInput = true;
    header.input = carriedInputOf(game.input);
    header.startLevel = continued ? 0 : startLevel;
    header.startSkill = skill;
    header.continues = continued;
    keepStartSave(header);
    return header;
}

void restoreRecordedStart(const Recording& header) {
    if (!header.hasInput && header.drawn == 0) return;
    moveRandomTo(RandomPosition{header.seed, header.drawn});
    if (header.hasInput) applyCarriedInput(header.input, game.input);
}
