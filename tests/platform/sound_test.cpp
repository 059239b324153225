#include "platform/sound.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "core/viewscreen_textviewer.h"
#include "frontend/viewscreen_title.h"
#include "platform/screen_stack.h"
#include "support/temp_dir.h"

namespace {

// A tenth of a second of 16-bit mono silence as a WAV file.
void write_wav(const std::string &path) {
    const uint32_t rate = 22050, samples = rate / 10, data_bytes = samples * 2;
    std::string out;
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    auto u16 = [&](uint16_t v) {
        out.push_back(static_cast<char>(v & 0xff));
        out.push_back(static_cast<char>(v >> 8));
    };
    out += "RIFF";
    u32(36 + data_bytes);
    out += "WAVEfmt ";
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out += "data";
    u32(data_bytes);
    out.append(data_bytes, '\0');
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << out;
}

// Sets the audio driver for one test and puts the old value back.
class scoped_audio_driver {
public:
    explicit scoped_audio_driver(const char *driver) {
        if (const char *old = std::getenv("SDL_AUDIODRIVER"))
            old_ = old;
        setenv("SDL_AUDIODRIVER", driver, 1);
    }
    ~scoped_audio_driver() {
        if (old_)
            setenv("SDL_AUDIODRIVER", old_->c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
    }

private:
    std::optional<std::string> old_;
};

class SoundTest : public ::testing::Test {
protected:
    void TearDown() override {
        sound_shutdown();
        sound_state = sound_statest{};
    }
    ScopedWorkDir dir;
};

TEST_F(SoundTest, StartsOnTheDummyDriver) {
    scoped_audio_driver driver("dummy");
    testing::internal::CaptureStderr();
    sound_init();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ASSERT_TRUE(sound_state.sound_on);
    EXPECT_EQ(sound_state.channel_count, 16);
    EXPECT_EQ(sound_state.current_song, -1);
    EXPECT_FLOAT_EQ(sound_state.master_volume, 1.0f); // VOLUME 255
    sound_shutdown();
    EXPECT_FALSE(sound_state.sound_on);
}

TEST_F(SoundTest, FailedStartLeavesSoundOffAndEveryCallQuiet) {
    scoped_audio_driver driver("no_such_audio_driver");
    write_wav("data/sound/song_title.ogg");
    testing::internal::CaptureStderr();
    sound_init();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.rfind("sound: failure: ", 0), 0u) << err;
    EXPECT_EQ(err.back(), '\n');
    EXPECT_FALSE(sound_state.sound_on);

    sound_load_song("data/sound/song_title.ogg", 0);
    sound_load_slot("data/sound/song_title.ogg", 0);
    EXPECT_FALSE(sound_song_loaded(0));
    EXPECT_FALSE(sound_slot_loaded(0));
    sound_play_song(0);
    sound_play_slot(0, 0);
    sound_set_volume(10);
    sound_stop_song();
    sound_stop_all();
    sound_update();
    EXPECT_EQ(sound_state.current_song, -1);
    EXPECT_FLOAT_EQ(sound_state.master_volume, 1.0f);
}

TEST_F(SoundTest, MissingFilesAreSilentAndLeaveTheirSlotsEmpty) {
    scoped_audio_driver driver("dummy");
    sound_init();
    ASSERT_TRUE(sound_state.sound_on);
    testing::internal::CaptureStderr();
    sound_load_song("data/sound/song_game.ogg", sound_song_game);
    sound_load_slot("data/sound/none.ogg", 3);
    sound_play_song(sound_song_game);
    sound_play_slot(3, 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(sound_song_loaded(sound_song_game));
    EXPECT_FALSE(sound_slot_loaded(3));
    EXPECT_EQ(sound_state.current_song, -1);
}

TEST_F(SoundTest, SongsStartOnceAndSlotsOutsideTheTablesAreIgnored) {
    scoped_audio_driver driver("dummy");
    sound_init();
    ASSERT_TRUE(sound_state.sound_on);
    write_wav("data/sound/tune.wav");
    sound_load_song("data/sound/tune.wav", 0);
    sound_load_song("data/sound/tune.wav", 1);
    sound_load_song("data/sound/tune.wav", 1000);
    sound_load_slot("data/sound/tune.wav", 7);
    sound_load_slot("data/sound/tune.wav", -1);
    if (!sound_song_loaded(0))
        GTEST_SKIP() << "the mixer cannot read WAV music here";
    EXPECT_TRUE(sound_slot_loaded(7));

    sound_play_song(0);
    EXPECT_EQ(sound_state.current_song, 0);
    EXPECT_EQ(sound_state.song_slots[0].channel, 0);
    sound_state.song_slots[0].channel = 5; // a restart would reset this
    sound_play_song(0);
    EXPECT_EQ(sound_state.song_slots[0].channel, 5);
    sound_state.song_slots[0].channel = 0;

    // Another song stops the first.
    sound_play_song(1);
    EXPECT_EQ(sound_state.current_song, 1);
    EXPECT_EQ(sound_state.song_slots[0].channel, -1);

    sound_play_slot(7, 3);
    EXPECT_EQ(sound_state.sound_slots[7].channel, 3);
    sound_play_slot(7, 16); // no such channel
    EXPECT_EQ(sound_state.sound_slots[7].channel, 3);

    // Stopping everything also forgets the song, so it can start again.
    sound_stop_all();
    EXPECT_EQ(sound_state.current_song, -1);
    sound_play_song(1);
    EXPECT_EQ(sound_state.current_song, 1);
    sound_stop_song();
    EXPECT_EQ(sound_state.current_song, -1);
    EXPECT_EQ(sound_state.song_slots[1].channel, -1);

    // A reload of a slot replaces what it held.
    sound_load_slot("data/sound/missing.wav", 7);
    EXPECT_FALSE(sound_slot_loaded(7));
}

// The title keeps the title song playing; a menu screen such as the text
// viewer keeps the game song playing in colony play only.
TEST_F(SoundTest, ScreensKeepTheirSongsPlaying) {
    const int32_t saved_mode = game_mode;
    viewscreen_titlest title;
    viewscreen_textviewerst viewer;

    // Sound off: nothing starts.
    title.logic_step();
    EXPECT_EQ(sound_state.current_song, -1);

    scoped_audio_driver driver("dummy");
    sound_init();
    ASSERT_TRUE(sound_state.sound_on);
    write_wav("data/sound/tune.wav");
    sound_load_song("data/sound/tune.wav", sound_song_title);
    sound_load_song("data/sound/tune.wav", sound_song_game);
    if (!sound_song_loaded(sound_song_title))
        GTEST_SKIP() << "the mixer cannot read WAV music here";

    title.logic_step();
    EXPECT_EQ(sound_state.current_song, sound_song_title);
    game_mode = -1; // no game in play
    viewer.logic_step();
    EXPECT_EQ(sound_state.current_song, sound_song_title);
    game_mode = 0; // colony play
    viewer.logic_step();
    EXPECT_EQ(sound_state.current_song, sound_song_game);
    title.logic_step();
    EXPECT_EQ(sound_state.current_song, sound_song_title);
    game_mode = saved_mode;
}

TEST_F(SoundTest, VolumeIsClampedToTheMasterRange) {
    scoped_audio_driver driver("dummy");
    sound_init();
    ASSERT_TRUE(sound_state.sound_on);
    const struct {
        int32_t value;
        float volume;
    } cases[] = {{300, 1.0f}, {255, 1.0f}, {-5, 0.0f}, {0, 0.0f}, {128, 128.0f / 255.0f}};
    for (const auto &c : cases) {
        sound_set_volume(c.value);
        EXPECT_FLOAT_EQ(sound_state.master_volume, c.volume) << c.value;
    }
}

} // namespace
