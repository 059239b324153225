#include "core/logs.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

TEST(ErrorLog, PendingHeaderWrittenOnceAboveFirstErrorOfGroup) {
    ScopedWorkDir dir;
    errorlog_pending_header = "*** Error(s) finalizing the creature CAT";
    errorlog_string("bad token");
    errorlog_string("another");
    errorlog_pending_header.clear();
    EXPECT_EQ(dir.read("errorlog.txt"), "*** Error(s) finalizing the creature CAT\r\nbad token\r\nanother\r\n");
}

TEST(ErrorLog, QuietGroupLeavesNoTrace) {
    ScopedWorkDir dir;
    errorlog_pending_header = "*** Error(s) finalizing the entity X";
    errorlog_pending_header.clear();
    errorlog_string("unrelated");
    EXPECT_EQ(dir.read("errorlog.txt"), "unrelated\r\n");
}

TEST(ErrorLog, EmptyTextsAndNullPointer) {
    ScopedWorkDir dir;
    errorlog_pending_header = "HEAD";
    errorlog_string("");
    errorlog(nullptr);
    EXPECT_EQ(dir.read("errorlog.txt"), "");
    EXPECT_EQ(errorlog_pending_header, "HEAD");
    errorlog("");
    EXPECT_EQ(dir.read("errorlog.txt"), "HEAD\r\n\r\n");
    EXPECT_TRUE(errorlog_pending_header.empty());
}

TEST(ErrorLog, EmbeddedLineFeedSpansTwoLinesAndContentIsKept) {
    ScopedWorkDir dir;
    dir.write("errorlog.txt", "old\r\n");
    errorlog_string("a\nb");
    EXPECT_EQ(dir.read("errorlog.txt"), "old\r\na\r\nb\r\n");
}

TEST(ErrorLog, UnopenableLogKeepsHeaderPending) {
    ScopedWorkDir dir;
    std::filesystem::create_directory(dir.path() / "errorlog.txt"); // a folder cannot be opened as a file
    errorlog_pending_header = "HEAD";
    errorlog_string("x");
    EXPECT_EQ(errorlog_pending_header, "HEAD");
    errorlog_pending_header.clear();
}

TEST(GameLog, AppendsLinesAndSkipsEmpty) {
    ScopedWorkDir dir;
    gamelog_string("*** STARTING NEW GAME ***");
    gamelog_string("");
    gamelog_string("x2");
    EXPECT_EQ(dir.read("gamelog.txt"), "*** STARTING NEW GAME ***\r\nx2\r\n");
}
