#pragma once
#include <SDL_mixer.h>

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
};

void StopMusic();

// Sound bank slots, in load order.
enum SoundSlot {
    SND_ENEMY_IN, SND_DEAD, SND_EAT, SND_JA_IN, SND_STATISTIC, SND_COUNTDOWN,
    SND_GAMEOVER, SND_THE_END, SOUND_COUNT
};
