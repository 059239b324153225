// The one engraving defacement: what differs between causes comes in as arguments.
#include <gtest/gtest.h>

#include "../support/test_map.h"
#include "core/announcements.h"
#include "core/social_services_standin.h"
#include "liquid_fixture.h"
#include "map/engraving_deface.h"
#include "map/map_object.h"
#include "units/personality.h"

namespace {

class EngravingDeface : public LiquidFixture {
protected:
    void TearDown() override {
        social_services_hooks.add_emotion = nullptr;
        announcement_flags[announcement_artwork_defaced] = 0;
        announcements_enabled = 0;
        LiquidFixture::TearDown();
    }
    engraving_recordst &engrave(int16_t x, int16_t quality, int32_t artist) {
        engraving_recordst *e = world.map_objects.engravings.create();
        e->x = x;
        e->y = 1;
        e->z = 0;
        e->quality = quality;
        e->artist_figure_id = artist;
        return *e;
    }
};

TEST_F(EngravingDeface, DebrisAnnouncesOnlyWhenShownAndTheArtistTestDecidesTheEmotion) {
    test_map map(test_map::levels_t{{"...."}});
    add_figure(3, "ola");
    unitst &artist = add_unit(0, 0, 0);
    artist.hist_figure_id = 3;
    std::vector<int32_t> felt;
    social_services_hooks.add_emotion = [&](unitst &u, const emotion_paramsst &p) {
        EXPECT_EQ(p.strength, 100);
        felt.push_back(p.kind);
    };
    announcements_enabled = 1;
    game_mode = 0;
    engraving_defacest how;
    how.message_prefix = "The impertinent debris has defaced a ";
    how.only_when_enabled = true;
    how.artist_unit_feels = [](const unitst &u) { return (u.flags1 & 0x2) == 0; };

    engrave(1, 5, 3);
    engrave(1, 2, 3); // ordinary: goes silently
    engrave(2, 5, 3); // another square: stays
    const size_t reports = world.announcements.reports.size();
    engraving_deface_at(1, 1, 0, how);
    EXPECT_EQ(world.announcements.reports.size(), reports); // type 255 is not shown
    EXPECT_EQ(felt, std::vector<int32_t>{engraving_emotion_defaced});
    ASSERT_EQ(world.map_objects.engravings.size(), 1u);
    EXPECT_EQ(world.map_objects.engravings[0]->x, 2);

    announcement_flags[announcement_artwork_defaced] |= announcement_flag_colony;
    artist.flags1 |= 0x2;
    engraving_deface_at(2, 1, 0, how);
    ASSERT_EQ(world.announcements.reports.size(), reports + 1);
    EXPECT_EQ(world.announcements.reports.back()->text.rfind(how.message_prefix, 0), 0u);
    EXPECT_EQ(felt.size(), 1u); // the dead artist's unit feels nothing
    EXPECT_TRUE(world.map_objects.engravings.empty());
}

TEST_F(EngravingDeface, AMissingArtistStillLosesTheEngraving) {
    test_map map(test_map::levels_t{{"...."}});
    engrave(1, 5, 99);
    engraving_deface_at(1, 1, 0, engraving_defacest{});
    EXPECT_TRUE(world.map_objects.engravings.empty());
}

} // namespace
