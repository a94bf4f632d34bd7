/* SDL 1.2's audio driver for the browser, built into SDL in the dummy
 * driver's place (scripts/web-build.sh). There is no audio thread: the page's
 * Web Audio node asks for each block of samples through
 * grovetide_audio_fill(), which runs the game's mixer as SDL's own thread
 * would. Without a page (node), the sound is simply not played. */
#include "SDL_config.h"
#include "SDL_audio.h"
#include "../SDL_audio_c.h"
#include "../SDL_sysaudio.h"
#include "SDL_dummyaudio.h"

#include <emscripten.h>

/* Named as the driver it stands in for: a replay asks for "dummy" by name. */
#define WEBAUDIO_DRIVER_NAME "dummy"

static int WEBAUDIO_Available(void) { return 1; }

static void WEBAUDIO_DeleteDevice(SDL_AudioDevice *device) {
	SDL_free(device->hidden);
	SDL_free(device);
}

static void WEBAUDIO_WaitAudio(_THIS) { (void)this; }
static void WEBAUDIO_PlayAudio(_THIS) { (void)this; }
static Uint8 *WEBAUDIO_GetAudioBuf(_THIS) { (void)this; return NULL; }

static void WEBAUDIO_CloseAudio(_THIS) {
	(void)this;
	EM_ASM({ if (Module.grovetideAudioClose) Module.grovetideAudioClose(); });
}

static int WEBAUDIO_OpenAudio(_THIS, SDL_AudioSpec *spec) {
	(void)this;
	/* The page takes signed 16-bit samples in the machine's order. */
	spec->format = AUDIO_S16SYS;
	SDL_CalculateAudioSpec(spec);
	EM_ASM({ if (Module.grovetideAudioOpen) Module.grovetideAudioOpen($0, $1, $2); },
	       spec->freq, spec->channels, spec->samples);
	/* 1: opened, and no thread is to be started for it. */
	return 1;
}

/* Fills BUFFER with LEN bytes of the game's sound; 0 when no sound is open. */
EMSCRIPTEN_KEEPALIVE int grovetide_audio_fill(Uint8 *buffer, int len) {
	SDL_AudioDevice *audio = current_audio;
	if (!audio || !audio->enabled || !audio->opened) return 0;
	SDL_memset(buffer, audio->spec.silence, len);
	if (!audio->paused) audio->spec.callback(audio->spec.userdata, buffer, len);
	return 1;
}

static SDL_AudioDevice *WEBAUDIO_CreateDevice(int devindex) {
	SDL_AudioDevice *this;
	(void)devindex;
	this = (SDL_AudioDevice *)SDL_malloc(sizeof(SDL_AudioDevice));
	if (!this) {
		SDL_OutOfMemory();
		return 0;
	}
	SDL_memset(this, 0, sizeof(SDL_AudioDevice));
	this->hidden = (struct SDL_PrivateAudioData *)SDL_malloc(sizeof(*this->hidden));
	if (!this->hidden) {
		SDL_OutOfMemory();
		SDL_free(this);
		return 0;
	}
	SDL_memset(this->hidden, 0, sizeof(*this->hidden));
	this->OpenAudio = WEBAUDIO_OpenAudio;
	this->WaitAudio = WEBAUDIO_WaitAudio;
	this->PlayAudio = WEBAUDIO_PlayAudio;
	this->GetAudioBuf = WEBAUDIO_GetAudioBuf;
	this->CloseAudio = WEBAUDIO_CloseAudio;
	this->free = WEBAUDIO_DeleteDevice;
	return this;
}

/* Under the dummy driver's name in SDL's list of drivers. */
AudioBootStrap DUMMYAUD_bootstrap = {
	WEBAUDIO_DRIVER_NAME, "Web Audio, fed by the page",
	WEBAUDIO_Available, WEBAUDIO_CreateDevice
};
