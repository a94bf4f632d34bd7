#include "platform/sound.h"

#include <cstdio>
#include <utility>

#include "platform/media_path.h"
#include "platform/platform_state.h"

// The audio device belongs to the video set-up, which opens it once for the
// whole run; the objects here only ever free what they loaded.

SoundEffect::SoundEffect(SoundEffect&& other) noexcept
    : chunk(std::exchange(other.chunk, nullptr)) {}

SoundEffect& SoundEffect::operator=(SoundEffect&& other) noexcept {
    if (this != &other) {
        if (chunk) Mix_FreeChunk(chunk);
        chunk = std::exchange(other.chunk, nullptr);
    }
    return *this;
}

SoundEffect::~SoundEffect() {
    if (chunk) Mix_FreeChunk(chunk);
}

void SoundEffect::Load(const char* mediaDir, const char* fileName) {
    char path[256];
    bool fits = buildMediaPath(path, mediaDir, fileName);
    if (chunk) {
        Mix_FreeChunk(chunk);
        chunk = nullptr;
    }
    if (fits) chunk = Mix_LoadWAV_RW(SDL_RWFromFile(path, "rb"), 1);
    if (!chunk) std::fprintf(stderr, "Couldn't load %s: %s\n", fileName, SDL_GetError());
}

void SoundEffect::Play(int channel, int loops) {
    // The start and its volume reach the mixer together: otherwise the audio
    // thread may mix the first buffer at the channel's old volume, an audible
    // click when sound was switched off. An empty effect is refused by the
    // mixer; the channel still gets its volume.
    SDL_LockAudio();
    if (chunk) Mix_PlayChannelTimed(channel, chunk, loops, -1);
    Mix_Volume(channel, channel == 0 ? platformState().musicVolume : platformState().effectsVolume);
    SDL_UnlockAudio();
}

void SoundEffect::Halt(int channel) { Mix_HaltChannel(channel); }

MusicTrack::MusicTrack(MusicTrack&& other) noexcept
    : music(std::exchange(other.music, nullptr)),
      startsFromTop(other.startsFromTop),
      loadedPath(std::move(other.loadedPath)) {}

MusicTrack& MusicTrack::operator=(MusicTrack&& other) noexcept {
    if (this != &other) {
        if (music) Mix_FreeMusic(music);
        music = std::exchange(other.music, nullptr);
        startsFromTop = other.startsFromTop;
        loadedPath = std::move(other.loadedPath);
    }
    return *this;
}

MusicTrack::~MusicTrack() {
    if (music) Mix_FreeMusic(music);
}

void MusicTrack::Load(const char* mediaDir, const char* fileName) {
    char path[256];
    bool fits = buildMediaPath(path, mediaDir, fileName);
    if (music) {
        Mix_FreeMusic(music);
        music = nullptr;
    }
    if (fits) music = Mix_LoadMUS(path);
    loadedPath = music ? path : "";
    if (!music) std::fprintf(stderr, "Couldn't load %s: %s\n", fileName, SDL_GetError());
}

void MusicTrack::Play() {
    // As for effects: the module never plays a buffer at the old volume.
    SDL_LockAudio();
    if (music && Mix_PlayMusic(music, -1) == 0) ++startsFromTop;
    Mix_VolumeMusic(platformState().musicVolume);
    SDL_UnlockAudio();
}

void MusicTrack::PlaySong(const char* mediaDir, const char* fileName) {
    char path[256];
    if (music && Mix_PlayingMusic() && buildMediaPath(path, mediaDir, fileName) && loadedPath == path) return;
    Load(mediaDir, fileName);
    Play();
}

void StopMusic() { Mix_HaltMusic(); }
