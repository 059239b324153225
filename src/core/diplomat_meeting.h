#pragma once
// A visiting diplomat's meeting record turned into history and deeds when the
// diplomat leaves alive (first contacts, agreements, peace, land grants and
// rank raises), or voided when it dies.

#include "core/meeting_records.h"
#include "history/history_fwd.h"
#include "units/units_fwd.h"

struct entity_relationst;

// Announcement texts of a land grant.
inline constexpr const char *land_grant_text_middle = " and the surrounding lands have been made ";
inline constexpr const char *land_grant_text_official = "an official land of the realm";
inline constexpr const char *land_grant_text_more_official = "an even more official land of the realm";

// Emotion circumstances of a new land holder.
inline constexpr int32_t diplomat_emotion_entered_nobility = 80;
inline constexpr int32_t diplomat_emotion_higher_nobility = 79;

// Nothing unless the meeting's diplomat is the unit's figure.
void diplomat_meeting_conclude(diplomat_meetingst &meeting, const unitst &unit);
void diplomat_meeting_lost(diplomat_meetingst &meeting);

// The entity's relation record about the other entity; null when none.
entity_relationst *entity_relation_with(entityst &entity, int32_t other_id);
