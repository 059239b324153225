#include "platform/file_damage.h"

#include <gtest/gtest.h>

#include <string>

#include "core/compressed_file.h"
#include "support/save_bytes.h"
#include "support/scripted_answers.h"
#include "support/temp_dir.h"

using save_bytes::le32;

TEST(FileDamage, InstallMakesTheBoxTheStreamHandler) {
    compressed_file_damage_handler before = set_compressed_file_damage_handler(nullptr);
    install_file_damage_handler();
    compressed_file_damage_handler installed = set_compressed_file_damage_handler(before);
    EXPECT_EQ(installed, &file_damage_message_box);
}

TEST(FileDamageDeathTest, DamagedSaveShowsTheBoxThenExitsWithOne) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ScopedWorkDir dir;
    dir.write("world.sav", le32(1555) + le32(1) + le32(8) + "garbage!");
    ScopedAnswers answers("ok");
    EXPECT_EXIT(
        {
            install_file_damage_handler();
            compressed_filest f;
            f.reset_small_buffers();
            f.open("world.sav", true);
            int32_t version = 0;
            f.read_save_header(version);
            int32_t v = 0;
            f.read_int32(v);
        },
        ::testing::ExitedWithCode(1),
        "\\[\\] One of the compressed files on disk has errors in it.  Restore from backup if you are able.\n"
        "\\[\\] answer: OK");
}
