#pragma once
// Puts the input layer's global state back to its start for each test.

#include "interface/input_messages.h"
#include "interface/input_timeline.h"
#include "interface/interface_key_table.h"
#include "interface/key_binding.h"
#include "interface/macro.h"
#include "platform/init_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class InputStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        interface_key_table_init();
        key_binding_tables_clear();
        input_clear();
        binding_capture_on = false;
        captured_bindings.clear();
        macro_recording_on = false;
        recorded_macro.clear();
        macro_table.clear();
        macro_end_time = 0;
        init_txt_options.hold_ms = 150;
        init_txt_options.repeat_ms = 150;
        init_txt_options.repeat_accel_start = 10;
        init_txt_options.repeat_accel_limit = 1;
        init_txt_options.macro_ms = 75;
        frame_count = 0;
        input_sim_frame_count_reader = [] { return frame_count; };
        boxes.clear();
        input_message_box_handler = [](const std::string &text) { boxes.push_back(text); };
    }
    void TearDown() override {
        input_sim_frame_count_reader = nullptr;
        input_message_box_handler = nullptr;
    }

    static inline int32_t frame_count = 0;
    static inline std::vector<std::string> boxes;
};
