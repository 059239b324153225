#include "platform/message_box.h"
#include "support/scripted_answers.h"

#include <gtest/gtest.h>

namespace {

message_box_answer ask(const char *title = "Question?") {
    return show_message_box("Really?", title, message_box_buttons::yes_no, message_box_icon::question);
}

} // namespace

TEST(MessageBox, ScriptedAnswersAreTakenInOrderThenNo) {
    ScopedAnswers script("yes, No ,Y,n");
    EXPECT_EQ(ask(), message_box_answer::yes);
    EXPECT_EQ(ask(), message_box_answer::no);
    EXPECT_EQ(ask(), message_box_answer::yes);
    EXPECT_EQ(ask(), message_box_answer::no);
    // The list is used up and nobody can be asked.
    EXPECT_EQ(ask("Start FullScreen?"), message_box_answer::no);
}

TEST(MessageBox, OkBoxUsesOneEntryAndUnusableEntriesAreSkipped) {
    ScopedAnswers script("ok,maybe,,yes");
    EXPECT_EQ(show_message_box("Note", "Error", message_box_buttons::ok), message_box_answer::ok);
    // "maybe" is no answer to a yes/no box; the empty entry is dropped.
    EXPECT_EQ(ask(), message_box_answer::yes);
    EXPECT_EQ(ask(), message_box_answer::no);
}

TEST(MessageBox, EmptyScriptAnswersNoAndOk) {
    ScopedAnswers script("");
    EXPECT_EQ(ask("Start FullScreen?"), message_box_answer::no);
    EXPECT_EQ(show_message_box("Gone", "Tileset not found", message_box_buttons::ok), message_box_answer::ok);
}

TEST(MessageBox, EveryBoxGoesToStandardErrorWithItsAnswer) {
    ScopedAnswers script("yes");
    testing::internal::CaptureStderr();
    show_message_box("first line\rsecond line", "Start FullScreen?", message_box_buttons::yes_no);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("[Start FullScreen?] first line\nsecond line\n"), std::string::npos) << err;
    EXPECT_NE(err.find("answer: Yes (scripted)"), std::string::npos) << err;
}
