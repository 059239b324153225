// The test thread plays the main thread against a real simulation thread.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "platform/platform_host.h"
#include "platform/screen_stack.h"

namespace {

class counting_screen : public viewscreenst {
public:
    void logic_step() override {
        ++frames;
        if (ask_for_fps > 0) {
            int32_t cap = ask_for_fps;
            ask_for_fps = 0;
            asking = true;
            platform_host.set_fps(cap);
            asked = true;
        }
    }
    void render_screen() override { ++renders; }

    std::atomic<int32_t> frames{0};
    std::atomic<int32_t> renders{0};
    std::atomic<int32_t> ask_for_fps{0};
    std::atomic<bool> asking{false};
    std::atomic<bool> asked{false};
};

template <typename T> void drain(message_channelst<T> &channel) {
    T message;
    while (channel.try_pop(message)) {
    }
}

bool wait_for(const std::function<bool()> &done) {
    for (int i = 0; i < 5000; ++i) {
        if (done())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

class SimulationThread : public ::testing::Test {
protected:
    void SetUp() override {
        platform_host.main_thread_id = std::this_thread::get_id();
        drain(platform_host.control_channel);
        drain(platform_host.reply_channel);
        drain(platform_host.render_commands);
        platform_host.flags = 0;
        platform_host.fps_cap = 100.0f;
        platform_host.sim_frame_count = 0;
        while (platform_host.request_done.try_wait()) {
        }
        game_running = 1;
        screen = new counting_screen();
        screen_stack_add(screen, SCREEN_ADD_TOP);
        thread = std::thread(simulation_loop);
    }

    void TearDown() override {
        if (thread.joinable()) {
            pause();
            screen->close_state = CLOSE_PROGRAM;
            send(CONTROL_RESUME);
            send(CONTROL_ADD_FRAMES, 1);
            platform_host.async_wait();
            thread.join();
        }
        screen_stack.clear();
    }

    void send(int32_t code, int32_t value = 0) { platform_host.control_channel.push({code, value}); }
    // A quiet period: after it the simulation thread is paused and holds nothing.
    void pause() {
        send(CONTROL_PAUSE);
        platform_host.async_wait();
    }

    counting_screen *screen = nullptr;
    std::thread thread;
};

TEST_F(SimulationThread, RunsExactlyTheFramesItIsOwed) {
    send(CONTROL_ADD_FRAMES, 5);
    ASSERT_TRUE(wait_for([&] { return screen->frames.load() == 5; }));
    pause();
    EXPECT_EQ(screen->frames.load(), 5);
    EXPECT_EQ(platform_host.read_sim_frame_count(), 5);
}

TEST_F(SimulationThread, PauseHoldsFramesAndResumeDropsWhatIsOwed) {
    pause();
    send(CONTROL_ADD_FRAMES, 5);
    send(CONTROL_RESUME);
    pause();
    EXPECT_EQ(screen->frames.load(), 0);
    // Only fresh credit after a resume runs.
    send(CONTROL_RESUME);
    send(CONTROL_ADD_FRAMES, 2);
    ASSERT_TRUE(wait_for([&] { return screen->frames.load() == 2; }));
    pause();
    EXPECT_EQ(screen->frames.load(), 2);
}

TEST_F(SimulationThread, OwedFramesAreCappedAtThreeTimesTheThreadsCap) {
    send(CONTROL_SET_FPS, 2);
    send(CONTROL_ADD_FRAMES, 100);
    ASSERT_TRUE(wait_for([&] { return screen->frames.load() >= 6; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    pause();
    EXPECT_EQ(screen->frames.load(), 6);
}

TEST_F(SimulationThread, RenderDrawsOnlyWhenTheRenderFlagIsSet) {
    send(CONTROL_RENDER);
    platform_host.async_wait();
    EXPECT_EQ(screen->renders.load(), 0);
    EXPECT_TRUE(platform_host.gfx_frame_times.empty());

    platform_host.set_flag(HOST_FLAG_RENDER);
    send(CONTROL_RENDER);
    platform_host.async_wait();
    EXPECT_EQ(screen->renders.load(), 1);
    EXPECT_FALSE(platform_host.has_flag(HOST_FLAG_RENDER));
    EXPECT_EQ(platform_host.gfx_frame_times.size(), 1u);
}

TEST_F(SimulationThread, RunFreeFlagRunsFramesWithoutCredit) {
    platform_host.set_flag(HOST_FLAG_RUN_FREE);
    send(CONTROL_SET_FPS, 100); // wakes the thread
    ASSERT_TRUE(wait_for([&] { return screen->frames.load() >= 10; }));
    platform_host.clear_flag(HOST_FLAG_RUN_FREE);
    pause();
    EXPECT_EQ(platform_host.frames_owed, 0u);
}

TEST_F(SimulationThread, FrameRateRequestIsServedBeforeTheWaitEnds) {
    screen->ask_for_fps = 40;
    send(CONTROL_ADD_FRAMES, 1);
    ASSERT_TRUE(wait_for([&] { return screen->asking.load(); }));
    // The thread waits inside its frame until the main thread serves it.
    pause();
    EXPECT_TRUE(screen->asked.load());
    EXPECT_FLOAT_EQ(platform_host.fps_cap.load(), 40.0f);
    EXPECT_EQ(platform_host.request_done.value(), 0);
    // The new cap and the resume follow the pause on the control channel.
    pause();
    EXPECT_EQ(platform_host.sim_own_fps_cap, 40);
}

TEST_F(SimulationThread, CloseStateOneQuitsAndEndsTheWait) {
    pause();
    screen->close_state = CLOSE_PROGRAM;
    send(CONTROL_RESUME);
    send(CONTROL_ADD_FRAMES, 1);
    thread.join(); // the thread ends by itself, leaving the quit reply behind
    platform_host.async_wait();
    EXPECT_EQ(game_running.load(), 0);
    EXPECT_EQ(screen->frames.load(), 0);
    // Once the game has ended the wait returns at once.
    platform_host.async_wait();
}

TEST(SimulationControl, AddFramesKeepsAtMostThreeTimesTheCap) {
    platform_hostst &host = platform_host;
    host.frames_owed = 0;
    host.sim_own_fps_cap = 100;
    simulation_handle_control({CONTROL_ADD_FRAMES, 250});
    EXPECT_EQ(host.frames_owed, 250u);
    simulation_handle_control({CONTROL_ADD_FRAMES, 1000});
    EXPECT_EQ(host.frames_owed, 300u);
    simulation_handle_control({CONTROL_SET_FPS, FPS_UNCAPPED});
    simulation_handle_control({CONTROL_ADD_FRAMES, 2000000000});
    EXPECT_EQ(host.frames_owed, 3145728u);
    simulation_handle_control({CONTROL_RESUME, 0});
    EXPECT_EQ(host.frames_owed, 0u);
    EXPECT_FALSE(host.sim_paused);
    simulation_handle_control({77, 5}); // unknown codes are ignored
    EXPECT_EQ(host.frames_owed, 0u);
}

} // namespace
