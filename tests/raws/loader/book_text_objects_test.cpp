// Registering the three book text files of a raw folder.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/platform_host.h"
#include "platform/text_files.h"
#include "raws/loader/raw_finalizers.h"
#include "raws/loader/raw_loader.h"
#include "support/temp_dir.h"

namespace {

std::vector<std::string> book_text_test_fatal;
void book_text_test_record(const std::string &text) {
    book_text_test_fatal.push_back(text);
}

class BookTextObjects : public ::testing::Test {
protected:
    void SetUp() override {
        registered_ = platform_host.text_files.size();
        count_ = speech_file_count;
        book_text_test_fatal.clear();
        old_ = set_raw_fatal_error_handler(book_text_test_record);
    }
    void TearDown() override {
        set_raw_fatal_error_handler(old_);
        platform_host.text_files.resize(registered_);
        speech_file_count = count_;
    }
    void write_all(const ScopedWorkDir &dir) {
        dir.write("raw/objects/text/book_instruction.txt", "A Guide to [NAME]\n[NAME] Explained\n");
        dir.write("raw/objects/text/book_art.txt", "Songs of [NAME]\n");
        dir.write("raw/objects/text/secret_death.txt", "The Last Word\n");
    }
    size_t registered_ = 0;
    int32_t count_ = 0;
    raw_fatal_error_handler old_ = nullptr;
};

TEST_F(BookTextObjects, RegistersEachFileOnce) {
    ScopedWorkDir dir;
    write_all(dir);
    std::array<int32_t, 3> ids{};
    load_book_text_objects(ids, "raw/");
    EXPECT_EQ(ids[0], count_);
    EXPECT_EQ(ids[1], count_ + 1);
    EXPECT_EQ(ids[2], count_ + 2);
    ASSERT_EQ(platform_host.text_files.size(), registered_ + 3);
    EXPECT_EQ(platform_host.text_files[registered_]->line_count, 2);
    // A second load finds the same entries.
    std::array<int32_t, 3> again{};
    load_book_text_objects(again, "raw/");
    EXPECT_EQ(again, ids);
    EXPECT_EQ(platform_host.text_files.size(), registered_ + 3);
    EXPECT_TRUE(book_text_test_fatal.empty());
}

TEST_F(BookTextObjects, AMissingFileIsFatal) {
    ScopedWorkDir dir;
    write_all(dir);
    std::filesystem::remove(dir.path() / "raw/objects/text/book_art.txt");
    std::array<int32_t, 3> ids{};
    load_book_text_objects(ids, "raw/");
    EXPECT_EQ(book_text_test_fatal, (std::vector<std::string>{"raw/objects/text/book_art.txt NOT FOUND"}));
    EXPECT_EQ(ids, (std::array<int32_t, 3>{-1, -1, -1}));
}

} // namespace
