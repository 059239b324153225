#pragma once
// Music and sounds. Our own small layer over the audio library: songs are
// looping music (one plays at a time), sounds are one-shot samples played on
// one of 16 channels (the movie player's). Two tables of 1000 slots hold what
// is loaded. Until sound has started, or after it failed to start, every
// operation does nothing; a file that does not load leaves its slot empty
// without a word. Slot indexes outside 0-999 are ignored everywhere.

#include <array>
#include <cstdint>
#include <string>

inline constexpr int32_t sound_slot_count = 1000;
inline constexpr int32_t sound_channel_count = 16;
inline constexpr int32_t sound_song_title = 0;
inline constexpr int32_t sound_song_game = 1;

struct sound_slotst {
    void *sound = nullptr; // the library's music or sample; null when empty
    int32_t channel = -1;  // the channel it last played on; -1 none
};

struct sound_statest {
    int32_t channel_count = 0; // 16 once started
    int32_t current_song = -1; // the song slot now playing
    bool sound_on = false;
    float master_volume = 1.0f; // 0-1
    std::array<sound_slotst, sound_slot_count> song_slots;
    std::array<sound_slotst, sound_slot_count> sound_slots;
};

extern sound_statest sound_state;

// Starts the audio output with 16 channels at the VOLUME of init.txt. On
// failure writes "sound: failure: " and the library's reason to standard
// error and leaves sound off for the run.
void sound_init();
// Releases the slot's old song, loads the file as a looping song.
void sound_load_song(const std::string &path, int32_t slot);
// The same for a sound played once.
void sound_load_slot(const std::string &path, int32_t slot);
bool sound_song_loaded(int32_t slot);
bool sound_slot_loaded(int32_t slot);
// Starts song n unless it already plays; the song before it stops.
void sound_play_song(int32_t slot);
void sound_stop_song();
// Plays sound slot n once on the given channel (0-15).
void sound_play_slot(int32_t slot, int32_t channel);
// Stops every channel and the song.
void sound_stop_all();
// Master volume v / 255, clamped to 0-1.
void sound_set_volume(int32_t v);
// Once per main-loop pass.
void sound_update();
// At program exit: releases everything and closes the audio output.
void sound_shutdown();
void sound_log_failure(const char *reason);
