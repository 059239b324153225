#include "platform/sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdio>

#include "platform/init_options.h"

sound_statest sound_state;

namespace {

// We started the audio subsystem ourselves, so we close it again.
bool started_audio_subsystem = false;

bool valid_slot(int32_t slot) {
    return slot >= 0 && slot < sound_slot_count;
}

Mix_Music *music_of(const sound_slotst &slot) {
    return static_cast<Mix_Music *>(slot.sound);
}

Mix_Chunk *chunk_of(const sound_slotst &slot) {
    return static_cast<Mix_Chunk *>(slot.sound);
}

void release_song(int32_t slot) {
    sound_slotst &s = sound_state.song_slots[slot];
    if (s.sound) {
        // Freeing music that plays stops it.
        Mix_FreeMusic(music_of(s));
        if (sound_state.current_song == slot)
            sound_state.current_song = -1;
    }
    s = sound_slotst{};
}

void release_sound(int32_t slot) {
    sound_slotst &s = sound_state.sound_slots[slot];
    if (s.sound)
        Mix_FreeChunk(chunk_of(s)); // also halts the channels playing it
    s = sound_slotst{};
}

void apply_volume() {
    const int mix = static_cast<int>(std::lround(sound_state.master_volume * MIX_MAX_VOLUME));
    Mix_Volume(-1, mix);
    Mix_VolumeMusic(mix);
}

void fail_start(const char *reason) {
    sound_log_failure(reason);
    if (started_audio_subsystem) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        started_audio_subsystem = false;
    }
    sound_state.sound_on = false;
    sound_state.channel_count = 0;
}

} // namespace

void sound_log_failure(const char *reason) {
    std::fprintf(stderr, "sound: failure: %s\n", reason ? reason : "");
}

void sound_init() {
    if (sound_state.sound_on)
        return;
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            fail_start(SDL_GetError());
            return;
        }
        started_audio_subsystem = true;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        fail_start(Mix_GetError());
        return;
    }
    sound_state.channel_count = sound_channel_count;
    if (Mix_AllocateChannels(sound_channel_count) != sound_channel_count) {
        Mix_CloseAudio();
        fail_start("could not allocate the sound channels");
        return;
    }
    // Without the decoder .ogg files simply fail to load, like missing ones.
    static const int decoders = Mix_Init(MIX_INIT_OGG);
    (void)decoders;
    sound_state.sound_on = true;
    sound_state.current_song = -1;
    sound_set_volume(init_txt_options.volume);
}

void sound_load_song(const std::string &path, int32_t slot) {
    if (!sound_state.sound_on || !valid_slot(slot))
        return;
    release_song(slot);
    // A song loops for as long as it plays (see sound_play_song).
    sound_state.song_slots[slot].sound = Mix_LoadMUS(path.c_str());
}

void sound_load_slot(const std::string &path, int32_t slot) {
    if (!sound_state.sound_on || !valid_slot(slot))
        return;
    release_sound(slot);
    sound_state.sound_slots[slot].sound = Mix_LoadWAV(path.c_str());
}

bool sound_song_loaded(int32_t slot) {
    return valid_slot(slot) && sound_state.song_slots[slot].sound != nullptr;
}

bool sound_slot_loaded(int32_t slot) {
    return valid_slot(slot) && sound_state.sound_slots[slot].sound != nullptr;
}

void sound_play_song(int32_t slot) {
    if (!sound_state.sound_on || !sound_song_loaded(slot) || sound_state.current_song == slot)
        return;
    sound_stop_song();
    sound_state.current_song = slot;
    sound_slotst &s = sound_state.song_slots[slot];
    if (Mix_PlayMusic(music_of(s), -1) == 0)
        s.channel = 0;
}

void sound_stop_song() {
    if (!sound_state.sound_on || sound_state.current_song == -1)
        return;
    sound_slotst &s = sound_state.song_slots[sound_state.current_song];
    if (s.channel >= 0) {
        Mix_HaltMusic();
        s.channel = -1;
    }
    sound_state.current_song = -1;
}

void sound_play_slot(int32_t slot, int32_t channel) {
    if (!sound_state.sound_on || !sound_slot_loaded(slot) || channel < 0 || channel >= sound_state.channel_count)
        return;
    sound_slotst &s = sound_state.sound_slots[slot];
    const int got = Mix_PlayChannel(channel, chunk_of(s), 0);
    s.channel = got >= 0 ? got : -1;
}

void sound_stop_all() {
    if (!sound_state.sound_on)
        return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (sound_slotst &s : sound_state.song_slots)
        s.channel = -1;
    for (sound_slotst &s : sound_state.sound_slots)
        s.channel = -1;
    // The song no longer plays, so the next start of it must not be skipped.
    sound_state.current_song = -1;
}

void sound_set_volume(int32_t v) {
    if (!sound_state.sound_on)
        return;
    if (v < 0)
        sound_state.master_volume = 0.0f;
    else if (v > 255)
        sound_state.master_volume = 1.0f;
    else
        sound_state.master_volume = static_cast<float>(v) / 255.0f;
    apply_volume();
}

void sound_update() {
    // The mixer runs on its own audio thread; nothing to pump here.
}

void sound_shutdown() {
    if (!sound_state.sound_on)
        return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (int32_t i = 0; i < sound_slot_count; ++i) {
        release_song(i);
        release_sound(i);
    }
    // No Mix_Quit: this mixer version leaves a freed sound-font path behind
    // that the next Mix_OpenAudio reads. The decoders stay loaded until exit.
    Mix_CloseAudio();
    if (started_audio_subsystem) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        started_audio_subsystem = false;
    }
    sound_state.sound_on = false;
    sound_state.channel_count = 0;
    sound_state.current_song = -1;
}
