#pragma once
#include <SDL_mixer.h>

#include <string>

// One WAV effect.
class SoundEffect {
public:
    Mix_Chunk* chunk = nullptr;
    SoundEffect() = default;
    SoundEffect(const SoundEffect&) = delete;
    SoundEffect& operator=(const SoundEffect&) = delete;
    SoundEffect(SoundEffect&& other) noexcept;
    SoundEffect& operator=(SoundEffect&& other) noexcept;
    ~SoundEffect();

    void Load(const char* mediaDir, const char* fileName);
    void Play(int channel, int loops);
    void Halt(int channel);
};

// The one looping music module.
class MusicTrack {
public:
    Mix_Music* music = nullptr;
    MusicTrack() = default;
    MusicTrack(const MusicTrack&) = delete;
    MusicTrack& operator=(const MusicTrack&) = delete;
    MusicTrack(MusicTrack&& other) noexcept;
    MusicTrack& operator=(MusicTrack&& other) noexcept;
    ~MusicTrack();

    void Load(const char* mediaDir, const char* fileName);
    void Play();
    // Plays the song from its first bar, unless it is the one already
    // playing: then it goes on where it is (the title song from one title
    // page to the next).
    void PlaySong(const char* mediaDir, const char* fileName);

    // How many times a song started from its first bar.
    int startsFromTop = 0;

private:
    std::string loadedPath;  // media folder and file of music, "" when none
};

void StopMusic();

// Sound bank slots, in load order.
enum SoundSlot {
    SND_ENEMY_IN, SND_DEAD, SND_EAT, SND_JA_IN, SND_STATISTIC, SND_COUNTDOWN,
    SND_GAMEOVER, SND_THE_END, SOUND_COUNT
};
