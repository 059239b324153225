// Pacing and the host's setters, on a clock the test moves by hand.

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "control_channel_support.h"
#include "platform/platform_host.h"
#include "platform/platform_os.h"

namespace {

uint32_t fake_now = 0;
std::vector<uint32_t> sleeps;

uint32_t fake_ticks() {
    return fake_now;
}
void fake_sleep(uint32_t ms) {
    sleeps.push_back(ms);
}

class FramePacing : public ::testing::Test {
protected:
    void SetUp() override {
        platform_set_clock(fake_ticks, fake_sleep);
        platform_host.main_thread_id = std::this_thread::get_id();
        game_running = 1;
        take_controls();
        sleeps.clear();
        fake_now = 10000;
        platform_host.last_pace_tick = fake_now;
        platform_host.fps_cap = 100.0f;
        platform_host.gfps = 20.0f;
        platform_host.sim_credit = 0.0f;
        platform_host.gfx_credit = 0.0f;
        platform_host.gfx_frame_count = 0;
    }
    void TearDown() override { platform_set_clock(nullptr, nullptr); }

    // The simulation thread's answer to the render request a due graphics frame sends.
    void answer_render() { platform_host.reply_channel.push({REPLY_DONE, 0, 0}); }
};

TEST_F(FramePacing, NoElapsedTimeAddsNoCreditAndSleepsUntilTheNextGraphicsFrame) {
    platform_host.gfx_credit = 0.5f;
    platform_host.pace_frames();
    EXPECT_TRUE(take_controls().empty());
    EXPECT_FLOAT_EQ(platform_host.sim_credit, 0.0f);
    ASSERT_EQ(sleeps.size(), 1u);
    EXPECT_EQ(sleeps[0], 25u); // (1 - 0.5) / 20 seconds
}

TEST_F(FramePacing, CreditIsSentInWholeFramesAndTheRestKept) {
    fake_now += 25;
    platform_host.pace_frames();
    auto controls = take_controls();
    ASSERT_EQ(controls.size(), 1u);
    EXPECT_EQ(controls[0].code, CONTROL_ADD_FRAMES);
    EXPECT_EQ(controls[0].value, 2);
    EXPECT_FLOAT_EQ(platform_host.sim_credit, 0.5f);
    EXPECT_FLOAT_EQ(platform_host.gfx_credit, 0.5f);
    ASSERT_EQ(sleeps.size(), 1u);
    EXPECT_EQ(sleeps[0], 25u);
}

TEST_F(FramePacing, LongStallCountsAsOneSecond) {
    fake_now += 5000;
    answer_render();
    platform_host.pace_frames();
    auto controls = take_controls();
    ASSERT_EQ(controls.size(), 2u);
    EXPECT_EQ(controls[0].code, CONTROL_ADD_FRAMES);
    EXPECT_EQ(controls[0].value, 100);
    EXPECT_EQ(controls[1].code, CONTROL_RENDER);
    EXPECT_FLOAT_EQ(platform_host.gfx_credit, 2.0f);
    EXPECT_TRUE(sleeps.empty());
    // Three graphics frames in all follow without sleeping; then the loop sleeps.
    answer_render();
    platform_host.pace_frames();
    answer_render();
    platform_host.pace_frames();
    EXPECT_EQ(platform_host.gfx_frame_count, 3);
    ASSERT_EQ(sleeps.size(), 1u);
    EXPECT_EQ(sleeps[0], 50u);
}

TEST_F(FramePacing, ClockGoingBackwardsCountsAsOneSecond) {
    fake_now -= 10; // a wrap of the counter looks the same
    answer_render();
    platform_host.pace_frames();
    auto controls = take_controls();
    ASSERT_FALSE(controls.empty());
    EXPECT_EQ(controls[0].value, 100);
}

TEST_F(FramePacing, NegativeCapsAreClampedToOne) {
    platform_host.set_fps(-20);
    EXPECT_FLOAT_EQ(platform_host.fps_cap.load(), 1.0f);
    auto controls = take_controls();
    ASSERT_EQ(controls.size(), 2u);
    EXPECT_EQ(controls[0].code, CONTROL_SET_FPS);
    EXPECT_EQ(controls[0].value, 1);
    EXPECT_EQ(controls[1].code, CONTROL_RESUME);

    platform_host.set_gfps(-20);
    EXPECT_FLOAT_EQ(platform_host.gfps.load(), 1.0f);
    platform_host.pace_frames();
    ASSERT_EQ(sleeps.size(), 1u);
    EXPECT_EQ(sleeps[0], 1000u);
}

TEST_F(FramePacing, ZeroCapsMeanUncappedAndFifty) {
    platform_host.set_fps(0);
    EXPECT_FLOAT_EQ(platform_host.fps_cap.load(), 1048576.0f);
    auto controls = take_controls();
    ASSERT_EQ(controls.size(), 2u);
    EXPECT_EQ(controls[0].value, FPS_UNCAPPED);
    platform_host.set_gfps(0);
    EXPECT_FLOAT_EQ(platform_host.gfps.load(), 50.0f);
}

TEST_F(FramePacing, FpsCounterAveragesOverTheWindow) {
    std::deque<int32_t> window(60, 100);
    int32_t sum = 6000, last = static_cast<int32_t>(fake_now - 100), rate = 0;
    fps_counter_tick(window, sum, last, rate);
    EXPECT_EQ(window.size(), 61u);
    EXPECT_EQ(rate, 10);
    EXPECT_EQ(last, static_cast<int32_t>(fake_now));

    // Slow frames: old ones go while more than 50 are kept and they sum past 10 s.
    std::deque<int32_t> slow(60, 300);
    int32_t slow_sum = 18000, slow_last = static_cast<int32_t>(fake_now - 300);
    fps_counter_tick(slow, slow_sum, slow_last, rate);
    EXPECT_EQ(slow.size(), 51u);
    EXPECT_EQ(slow_sum, 15300);
    EXPECT_EQ(rate, 3);
}

TEST(HostRequests, ReleaseGridSendsOneFitCommandOnlyWhenOverridden) {
    platform_host.main_thread_id = std::this_thread::get_id();
    int32_t command = -1;
    while (platform_host.render_commands.try_pop(command)) {
    }
    platform_host.grid_overrides = {{80, 25}, {100, 30}, {120, 40}};
    platform_host.release_grid();
    EXPECT_TRUE(platform_host.grid_overrides.empty());
    ASSERT_TRUE(platform_host.render_commands.try_pop(command));
    EXPECT_EQ(command, RENDER_FIT_GRID);
    platform_host.release_grid();
    EXPECT_FALSE(platform_host.render_commands.try_pop(command));
}

int texture_resets = 0;
void count_texture_reset() {
    ++texture_resets;
}

TEST(HostRequests, TexturesResetOnceAtTheEndOfAWait) {
    platform_host.main_thread_id = std::this_thread::get_id();
    platform_host.texture_reset_handler = count_texture_reset;
    game_running = 1;
    platform_host.reply_channel.push({REPLY_RESET_TEXTURES, 0, 0});
    platform_host.reply_channel.push({REPLY_RESET_TEXTURES, 0, 0});
    platform_host.reply_channel.push({REPLY_DONE, 0, 0});
    platform_host.async_wait();
    EXPECT_EQ(texture_resets, 1);

    platform_host.reply_channel.push({REPLY_RESET_TEXTURES, 0, 0});
    platform_host.reply_channel.push({REPLY_QUIT, 0, 0});
    platform_host.async_wait();
    EXPECT_EQ(texture_resets, 1);
    EXPECT_EQ(game_running.load(), 0);
    game_running = 1;
}

TEST(HostRequests, RequestsAreCarriedOutAndAcknowledged) {
    platform_host.main_thread_id = std::this_thread::get_id();
    game_running = 1;
    platform_host.reply_channel.push({REPLY_SET_GFPS, 30, 0});
    platform_host.reply_channel.push({REPLY_SET_FPS, 60, 0});
    platform_host.reply_channel.push({REPLY_DONE, 0, 0});
    platform_host.async_wait();
    EXPECT_FLOAT_EQ(platform_host.gfps.load(), 30.0f);
    EXPECT_FLOAT_EQ(platform_host.fps_cap.load(), 60.0f);
    EXPECT_EQ(platform_host.request_done.value(), 2);
}

TEST(HostRequestsDeathTest, UnknownReplyAborts) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            game_running = 1;
            platform_host.reply_channel.push({9, 0, 0});
            platform_host.async_wait();
        },
        "");
}

} // namespace
