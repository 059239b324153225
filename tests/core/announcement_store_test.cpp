#include "core/announcements.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/compressed_file.h"
#include "platform/screen_grid.h"
#include "support/save_bytes.h"
#include "support/temp_dir.h"

namespace {

int &store_damage_reports = save_bytes::DamageCounter::reports();

class AnnouncementStore : public ::testing::Test {
protected:
    // Writes s.dat with `write`, then reads the same file back with `read`.
    void round_trip(bool compressed, const std::function<void(compressed_filest &)> &write,
                    const std::function<void(compressed_filest &)> &read) {
        save_bytes::round_trip_file("s.dat", compressed, write, read);
    }

    ScopedWorkDir dir;
    save_bytes::DamageCounter damage_;
};

reportst *add_report(announcement_storest &store, const std::string &text, bool listed) {
    reportst *r = store.new_report();
    r->text = text;
    if (listed) {
        store.announcements.push_back(r);
        r->flags |= report_flag_announcement;
    }
    return r;
}

std::vector<std::string> wrap(const std::string &text, int32_t width) {
    std::vector<std::string> out;
    wrap_text_escaped(out, text, width);
    return out;
}

} // namespace

TEST_F(AnnouncementStore, ReportsTakeIdsInOrderAndLeaveTheListWhenDeleted) {
    announcement_storest store;
    reportst *a = add_report(store, "a", true);
    reportst *b = add_report(store, "b", false);
    add_report(store, "c", true);
    EXPECT_EQ(a->id, 0);
    EXPECT_EQ(b->id, 1);
    EXPECT_EQ(store.next_report_id, 3);
    store.delete_report(0);
    ASSERT_EQ(store.announcements.size(), 1u);
    EXPECT_EQ(store.announcements[0]->text, "c");
    EXPECT_EQ(store.reports.front()->text, "b");
    store.delete_report(7); // out of range: nothing
    EXPECT_EQ(store.reports.size(), 2u);
}

TEST_F(AnnouncementStore, TrimKeepsTheNewest) {
    announcement_storest store;
    for (int i = 0; i < announcement_report_cap + 1; ++i)
        add_report(store, std::to_string(i), i == 0);
    for (int i = 0; i < announcement_popup_cap + 2; ++i) {
        store.popups.push_back(std::make_unique<popup_announcementst>());
        store.popups.back()->text = std::to_string(i);
    }
    store.trim();
    EXPECT_EQ(store.reports.size(), static_cast<size_t>(announcement_report_cap));
    EXPECT_EQ(store.reports.front()->text, "1");
    EXPECT_TRUE(store.announcements.empty());
    EXPECT_EQ(store.popups.size(), static_cast<size_t>(announcement_popup_cap));
    EXPECT_EQ(store.popups.front()->text, "2");
}

TEST_F(AnnouncementStore, DisplayResetZeroesTimesAndCountdown) {
    announcement_storest store;
    add_report(store, "a", false)->display_time = 100;
    add_report(store, "b", true)->display_time = 55;
    store.display_countdown = 2000;
    announcement_display_reset(store);
    for (const auto &r : store.reports)
        EXPECT_EQ(r->display_time, 0);
    EXPECT_EQ(store.display_countdown, 0);
}

TEST_F(AnnouncementStore, SaveRoundTrip) {
    announcement_storest store;
    for (int i = 0; i < 5; ++i) {
        reportst *r = add_report(store, "line " + std::to_string(i), i % 2 == 0);
        r->type = static_cast<int16_t>(100 + i);
        r->color = static_cast<int16_t>(i);
        r->bright = i == 3;
        r->display_time = 100 - i;
        r->flags |= i == 1 ? report_flag_continuation | report_flag_unconscious : 0;
        r->repeat_count = i * 7;
        r->pos_x = static_cast<int16_t>(i);
        r->pos_y = -30000;
        r->pos_z = static_cast<int16_t>(-i);
        r->year = 250 + i;
        r->year_tick = 403199 - i;
        r->id_pair = {i, -i};
        r->unit_id = 1000 + i;
    }
    store.delete_report(1);
    store.popups.push_back(std::make_unique<popup_announcementst>());
    store.popups.back()->text = "A box";
    store.popups.back()->color = 4;
    store.popups.back()->bright = true;
    store.new_report_flags = new_report_combat | new_report_sparring;
    store.adventure_display = {1, 2, 3, 4, 5, 6, 7, 8, 9};

    for (bool compressed : {false, true}) {
        announcement_storest loaded;
        add_report(loaded, "stale", true); // the reader starts from nothing
        round_trip(
            compressed, [&](compressed_filest &f) { EXPECT_TRUE(store.write_save(f)); },
            [&](compressed_filest &f) { EXPECT_TRUE(loaded.read_save(f)); });
        ASSERT_EQ(loaded.reports.size(), store.reports.size());
        for (size_t i = 0; i < store.reports.size(); ++i) {
            const reportst &a = *store.reports[i];
            const reportst &b = *loaded.reports[i];
            EXPECT_EQ(b.id, a.id);
            EXPECT_EQ(b.type, a.type);
            EXPECT_EQ(b.text, a.text);
            EXPECT_EQ(b.color, a.color);
            EXPECT_EQ(b.bright, a.bright);
            EXPECT_EQ(b.display_time, a.display_time);
            EXPECT_EQ(b.flags, a.flags);
            EXPECT_EQ(b.repeat_count, a.repeat_count);
            EXPECT_EQ(b.pos_x, a.pos_x);
            EXPECT_EQ(b.pos_y, a.pos_y);
            EXPECT_EQ(b.pos_z, a.pos_z);
            EXPECT_EQ(b.year, a.year);
            EXPECT_EQ(b.year_tick, a.year_tick);
            EXPECT_EQ(b.id_pair, a.id_pair);
            EXPECT_EQ(b.unit_id, a.unit_id);
        }
        ASSERT_EQ(loaded.announcements.size(), 3u);
        EXPECT_EQ(loaded.announcements[0]->id, 0);
        EXPECT_EQ(loaded.announcements[1]->id, 2);
        EXPECT_EQ(loaded.announcements[2]->id, 4);
        EXPECT_EQ(loaded.announcements[2], loaded.reports[3].get());
        ASSERT_EQ(loaded.popups.size(), 1u);
        EXPECT_EQ(loaded.popups[0]->text, "A box");
        EXPECT_EQ(loaded.popups[0]->color, 4);
        EXPECT_TRUE(loaded.popups[0]->bright);
        EXPECT_EQ(loaded.next_report_id, 5);
        EXPECT_EQ(loaded.new_report_flags, store.new_report_flags);
        EXPECT_EQ(loaded.adventure_display, store.adventure_display);
    }
    EXPECT_EQ(store_damage_reports, 0);
    EXPECT_EQ(dir.read("errorlog.txt"), "");
}

TEST_F(AnnouncementStore, ReportRecordLayout) {
    reportst r;
    r.type = 0x0102;
    r.text = "ab";
    r.id = 77; // kept by the store's id list, not the record
    round_trip(
        false, [&](compressed_filest &f) { EXPECT_TRUE(r.write_save(f)); },
        [&](compressed_filest &f) {
            int16_t type = 0;
            EXPECT_TRUE(f.read_int16(type));
            EXPECT_EQ(type, 0x0102);
        });
    // 2 + (2 + 2) + 2 + 1 + 4 + 1 + 4 + 6 + 4 + 4 + 8 + 4 bytes after the header.
    EXPECT_EQ(dir.read("s.dat").size(), 8u + 44u);
}

TEST_F(AnnouncementStore, UnknownListedIdIsDroppedWithALine) {
    announcement_storest store;
    add_report(store, "kept", true);
    round_trip(
        false,
        [&](compressed_filest &f) {
            // One report (id 0), a list naming ids 0 and 9, then the rest.
            f.write_int32(1);
            f.write_int32(0);
            f.write_int32(2);
            f.write_int32(0);
            f.write_int32(9);
            store.reports[0]->write_save(f);
            f.write_int32(0); // no boxes
            f.write_int32(0); // next id, stale: loaded ids must stay unique
            f.write_int32(0);
            for (int i = 0; i < 9; ++i)
                f.write_int32(-1);
        },
        [&](compressed_filest &f) {
            announcement_storest loaded;
            EXPECT_TRUE(loaded.read_save(f));
            ASSERT_EQ(loaded.announcements.size(), 1u);
            EXPECT_EQ(loaded.announcements[0]->text, "kept");
            EXPECT_NE(loaded.announcements[0]->flags & report_flag_announcement, 0);
            EXPECT_EQ(loaded.next_report_id, 1);
        });
    EXPECT_EQ(dir.read("errorlog.txt"), "NULL displayed announcement\r\n");
}

TEST_F(AnnouncementStore, DamagedCountsAreRefusedBeforeAllocating) {
    for (int32_t count : {-1, 0x7fffffff, 1000}) {
        round_trip(
            false,
            [&](compressed_filest &f) {
                f.write_int32(count);
                f.write_int32(0);
            },
            [&](compressed_filest &f) {
                announcement_storest loaded;
                EXPECT_FALSE(loaded.read_save(f));
                EXPECT_TRUE(loaded.reports.size() < 2);
                EXPECT_TRUE(loaded.announcements.empty());
            });
    }
    EXPECT_EQ(store_damage_reports, 3);
}

TEST_F(AnnouncementStore, IdsWithoutRoomForAnotherReportAreDamage) {
    const int32_t top = INT32_MAX;
    const struct {
        int32_t id;
        int32_t next;
        bool damaged;
        int32_t loaded_next;
    } cases[] = {
        {top, 0, true, 0},     // id + 1 would overflow
        {0, top, true, 0},     // the next report would take the last id and overflow
        {top - 1, 0, true, 0}, // raised next id would be the top
        {-5, 0, true, 0},      // never written; later ids could meet it after a wrap
        {0, -1, true, 0},
        {top - 2, 0, false, top - 1}, // the last id that still leaves room
        {7, top - 1, false, top - 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + std::to_string(c.next));
        store_damage_reports = 0;
        round_trip(
            false,
            [&](compressed_filest &f) {
                reportst r;
                f.write_int32(1);
                f.write_int32(c.id);
                f.write_int32(1);
                f.write_int32(c.id);
                r.write_save(f);
                f.write_int32(0); // no boxes
                f.write_int32(c.next);
                f.write_int32(0);
                for (int i = 0; i < 9; ++i)
                    f.write_int32(-1);
            },
            [&](compressed_filest &f) {
                announcement_storest loaded;
                EXPECT_EQ(loaded.read_save(f), !c.damaged);
                if (!c.damaged) {
                    EXPECT_EQ(loaded.next_report_id, c.loaded_next);
                }
            });
        EXPECT_EQ(store_damage_reports, c.damaged ? 1 : 0);
    }
}

TEST_F(AnnouncementStore, NextIdStopsAtTheTopInsteadOfOverflowing) {
    announcement_storest store;
    store.next_report_id = INT32_MAX - 1;
    EXPECT_EQ(store.new_report()->id, INT32_MAX - 1);
    EXPECT_EQ(store.new_report()->id, INT32_MAX);
    EXPECT_EQ(store.next_report_id, INT32_MAX);
}

TEST_F(AnnouncementStore, WrapBreaksAtTheLastBlank) {
    EXPECT_EQ(wrap("The quick fox", 9), (std::vector<std::string>{"The ", "quick fox"}));
    EXPECT_EQ(wrap("abcdefghij", 4), (std::vector<std::string>{"abcd", "efgh", "ij"}));
    EXPECT_EQ(wrap("one&rtwo", 10), (std::vector<std::string>{"one ", "two"}));
    EXPECT_EQ(wrap("a && b &x c", 20), (std::vector<std::string>{"a & b  c"}));
    EXPECT_EQ(wrap("a&", 20), (std::vector<std::string>{"a"}));
    // Nothing but line ends gives no line at all.
    EXPECT_TRUE(wrap("&r&r", 20).empty());
    EXPECT_TRUE(wrap("", 20).empty());
    // The blanks that ended a wrapped line do not start the next one.
    EXPECT_EQ(wrap("aaaa    bbbb", 5), (std::vector<std::string>{"aaaa ", "bbbb"}));
    // 71 characters: one line at 73, two at 70.
    const std::string long_text = std::string(40, 'x') + " " + std::string(30, 'y');
    EXPECT_EQ(wrap(long_text, announcement_wrap_width).size(), 1u);
    EXPECT_EQ(wrap(long_text, announcement_wrap_width_glyph).size(), 2u);
    // Appends without emptying.
    std::vector<std::string> out{"kept"};
    wrap_text_escaped(out, "new", 10);
    EXPECT_EQ(out, (std::vector<std::string>{"kept", "new"}));
}

TEST_F(AnnouncementStore, BoxDrawsTheOldestWithItsPrompt) {
    test_screen_grid grid(80, 25);
    announcement_storest store;
    announcement_window_prompt(store); // nothing pending: nothing drawn
    EXPECT_EQ(grid.row_text(4), std::string(80, '.'));

    store.popups.push_back(std::make_unique<popup_announcementst>());
    store.popups.back()->text = "The first box.";
    store.popups.back()->color = 4;
    store.popups.push_back(std::make_unique<popup_announcementst>());
    store.popups.back()->text = "The second box.";
    announcement_window_prompt(store);
    // Frame from column 13 to 66, rows 4 to 8 for one line.
    EXPECT_EQ(grid.tile(13, 4)[0], 201);
    EXPECT_EQ(grid.tile(66, 8)[0], 188);
    EXPECT_EQ(grid.row_text(6, 15, 14), "The first box.");
    EXPECT_EQ(grid.tile(15, 6)[1], 4);
    EXPECT_NE(grid.row_text(8).find(" for more"), std::string::npos);
    EXPECT_EQ(grid.row_text(8, 15, 6), "Press ");

    announcement_close_oldest_popup(store);
    announcement_window_prompt(store);
    EXPECT_EQ(grid.row_text(6, 15, 15), "The second box.");
    EXPECT_NE(grid.row_text(8).find(" to close window"), std::string::npos);
}
