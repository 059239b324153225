#include "history/musical_form_parts.h"

#include <gtest/gtest.h>

#include "support/save_bytes.h"

using namespace save_bytes;

namespace {

template <class T> std::string saved(const T &record) {
    return content_of([&](compressed_filest &f) { EXPECT_TRUE(record.write_save(f)); });
}

template <class T> void read_back(const std::string &bytes, T &record) {
    read_content(bytes, [&](compressed_filest &f) {
        EXPECT_TRUE(record.read_save(f));
        uint8_t extra = 0;
        EXPECT_FALSE(f.read_uint8(extra)); // the reader took every byte
    });
}

rhythmst sample_rhythm() {
    rhythmst r;
    r.id = 12;
    auto named = std::make_unique<rhythm_patternst>();
    named->name = "tak";
    auto group = std::make_unique<rhythm_beat_groupst>();
    group->marks = {2, 0, 1};
    group->mark_count = 3;
    named->beat_groups.push_back(std::move(group));
    named->beat_groups.push_back(std::make_unique<rhythm_beat_groupst>());
    named->beat_names = {"da", "ka"};
    named->beat_spoken_names = {"dah", "kah"};
    named->beat_name_count = 2;
    r.patterns.push_back(std::move(named));
    auto plain = std::make_unique<rhythm_patternst>();
    plain->name = "hum";
    r.patterns.push_back(std::move(plain));
    auto combo = std::make_unique<rhythm_combinationst>();
    combo->name = "both";
    combo->values_a = {0, 1};
    combo->values_b = {4};
    combo->value = -2;
    r.combinations.push_back(std::move(combo));
    r.unsaved_value = 99;
    return r;
}

} // namespace

TEST(RhythmRecords, PatternWithoutBeatNamesEndsInOneZeroByte) {
    rhythm_patternst p;
    p.name = "hum";
    p.beat_groups.push_back(std::make_unique<rhythm_beat_groupst>());
    std::string bytes = saved(p);
    EXPECT_EQ(bytes, str16("hum") + le32(1) + std::string("\0\0", 2)); // an empty group, then no names

    rhythm_patternst back;
    back.beat_names = {"left over"};
    back.beat_name_count = 1;
    read_back(bytes, back);
    EXPECT_TRUE(back.beat_names.empty());
    EXPECT_TRUE(back.beat_spoken_names.empty());
    EXPECT_EQ(back.beat_name_count, 0);
    ASSERT_EQ(back.beat_groups.size(), 1u);
    EXPECT_TRUE(back.beat_groups[0]->marks.empty());
    EXPECT_EQ(back.beat_groups[0]->mark_count, 0);
}

TEST(RhythmRecords, RhythmRoundTripsWithNamesAlternating) {
    rhythmst r = sample_rhythm();
    std::string bytes = saved(r);
    std::string expected = le32(12) + le32(2) + str16("tak") + le32(2) + std::string("\1", 1) + words({3, 2, 0, 1}) +
                           std::string("\0\1", 2) + le32(2) + str16("da") + str16("dah") + str16("ka") + str16("kah") +
                           str16("hum") + le32(0) + std::string("\0", 1) + le32(1) + str16("both") +
                           words({2, 0, 1, 1, 4, -2});
    EXPECT_EQ(bytes, expected);

    rhythmst back;
    read_back(bytes, back);
    EXPECT_EQ(back.id, 12);
    EXPECT_EQ(back.unsaved_value, 0);
    ASSERT_EQ(back.patterns.size(), 2u);
    EXPECT_EQ(back.patterns[0]->beat_spoken_names[1], "kah");
    EXPECT_EQ(back.patterns[0]->beat_groups[0]->mark_count, 3);
    EXPECT_EQ(saved(back), bytes);

    back.destroy();
    EXPECT_TRUE(back.patterns.empty());
    EXPECT_TRUE(back.combinations.empty());
}

TEST(MusicalFormParts, PassageWithMelodiesRoundTrips) {
    musical_form_passagest p;
    EXPECT_EQ(p.value_f, 4);
    EXPECT_EQ(p.count_a, 1);
    p.type = 3;
    p.theme_passage = 0;
    p.count = 2;
    p.lists[4] = {6, 7};
    auto melody = std::make_unique<musical_form_melodyst>();
    melody->type = 2;
    melody->frequency = 1;
    melody->value = 5;
    auto note = std::make_unique<musical_form_melody_notest>();
    note->degree = 4;
    note->flags = 0x2;
    melody->notes.push_back(std::move(note));
    p.melodies.push_back(std::move(melody));

    std::string bytes = saved(p);
    std::string expected = words({3, 0, -1, 1,  2,  -1, -1, -1, -1, -1, -1, -1, 0, 0, 0, 0, 2,
                                  6, 7, -1, -1, -1, 0,  -1, 4,  4,  1,  2,  1,  5, 1, 4, 2});
    EXPECT_EQ(bytes, expected);
    musical_form_passagest back;
    read_back(bytes, back);
    ASSERT_EQ(back.melodies.size(), 1u);
    EXPECT_EQ(back.melodies[0]->notes[0]->degree, 4);
    EXPECT_EQ(saved(back), bytes);
    back.destroy();
    EXPECT_TRUE(back.melodies.empty());

    musical_form_instrumentst inst;
    inst.style_flags = 0x4;
    EXPECT_EQ(saved(inst), words({-1, 4, 0, 1, 1, -1, -1}));
    musical_form_segmentst seg;
    seg.first_passage = 2;
    seg.max_repeat = 3;
    EXPECT_EQ(saved(seg), words({2, -1, 0, 1, 1, 3}));
    musical_form_segmentst seg_back;
    read_back(saved(seg), seg_back);
    EXPECT_EQ(seg_back.max_repeat, 3);
}

TEST(ScaleParts, FormsWriteOnlyTheCountedEntries) {
    scale_chordst chord;
    chord.name = "tri";
    chord.notes = {1, 3, 5, 8, 9};
    chord.note_count = 3;
    chord.value = 7;
    EXPECT_EQ(saved(chord), str16("tri") + words({7, 3, 1, 3, 5}));

    scale_derived_scalest derived;
    derived.type = 1;
    derived.name = "low";
    derived.first_chord = 0;
    derived.degrees = {0, 2, 4, 5, 7, 9, 11};
    derived.degree_count = 7;
    std::string derived_bytes = saved(derived);
    EXPECT_EQ(derived_bytes, le32(1) + str16("low") + words({0, -1, 7, 0, 2, 4, 5, 7, 9, 11}));
    scale_derived_scalest derived_back;
    read_back(derived_bytes, derived_back);
    EXPECT_EQ(derived_back.degrees, derived.degrees);

    scale_note_namesst none;
    EXPECT_EQ(saved(none), words({-1, 0}));
    scale_note_namesst names;
    names.naming_kind = 2;
    names.count = 2;
    names.names[0] = "do";
    names.spoken_names[0] = "doh";
    names.degrees[0] = 0;
    names.names[1] = "re";
    names.degrees[1] = 2;
    std::string names_bytes = saved(names);
    EXPECT_EQ(names_bytes, words({2, 2}) + str16("do") + str16("doh") + le32(0) + str16("re") + le16(0) + le32(2));
    scale_note_namesst names_back;
    read_back(names_bytes, names_back);
    EXPECT_EQ(names_back.spoken_names[0], "doh");
    EXPECT_EQ(names_back.degrees[1], 2);

    chord.note_count = 9; // kept within the array on the way out
    EXPECT_EQ(saved(chord).size(), 2u + 3u + 8u + 20u);
}

TEST(ScaleParts, CountsBeyondTheirArraysAreDamage) {
    struct Case {
        const char *what;
        std::string bytes;
        bool (*read)(compressed_filest &);
    };
    const Case cases[] = {
        {"six chord notes", str16("c") + words({0, 6, 1, 2, 3, 4, 5, 6}),
         [](compressed_filest &f) { return scale_chordst{}.read_save(f); }},
        {"negative chord notes", str16("c") + words({0, -1}),
         [](compressed_filest &f) { return scale_chordst{}.read_save(f); }},
        {"eight degrees", le32(0) + str16("d") + words({-1, -1, 8, 0, 0, 0, 0, 0, 0, 0, 0}),
         [](compressed_filest &f) { return scale_derived_scalest{}.read_save(f); }},
        {"negative degrees", le32(0) + str16("d") + words({-1, -1, -7}),
         [](compressed_filest &f) { return scale_derived_scalest{}.read_save(f); }},
        {"twenty-six note names", words({0, 26}) + std::string(26 * 8, '\0'),
         [](compressed_filest &f) { return scale_note_namesst{}.read_save(f); }},
        {"negative note names", words({0, -1}), [](compressed_filest &f) { return scale_note_namesst{}.read_save(f); }},
        {"huge mark count", std::string("\1", 1) + le32(1 << 29) + le32(1),
         [](compressed_filest &f) { return rhythm_beat_groupst{}.read_save(f); }},
        {"huge beat name count", str16("p") + le32(0) + std::string("\1", 1) + le32(1 << 30),
         [](compressed_filest &f) { return rhythm_patternst{}.read_save(f); }},
        {"negative melody count",
         words({0, 0, 0, 0, 0, -1, -1, -1, -1, -1, -1, -1, 0, 0, 0, 0, 0, -1, -1, -1, 0, -1, 4, 4, -3}),
         [](compressed_filest &f) { return musical_form_passagest{}.read_save(f); }},
        {"note list longer than the file", words({0, 0, 0, 1000}),
         [](compressed_filest &f) { return musical_form_melodyst{}.read_save(f); }},
        {"huge pattern count", words({1, 0x40000000}), [](compressed_filest &f) { return rhythmst{}.read_save(f); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        DamageCounter damage;
        read_content(c.bytes, [&](compressed_filest &f) { EXPECT_FALSE(c.read(f)); });
        EXPECT_EQ(DamageCounter::reports(), 1);
    }
}

TEST(ScaleParts, CountsAtTheirLimitsAreAccepted) {
    scale_note_namesst full;
    full.count = scale_note_names_max;
    for (int32_t i = 0; i < scale_note_names_max; ++i)
        full.degrees[static_cast<size_t>(i)] = i;
    scale_note_namesst back;
    read_back(saved(full), back);
    EXPECT_EQ(back.count, 25);
    EXPECT_EQ(back.degrees[24], 24);

    scale_chordst chord;
    chord.note_count = scale_chord_max_notes;
    chord.notes = {1, 2, 3, 4, 5};
    scale_chordst chord_back;
    read_back(saved(chord), chord_back);
    EXPECT_EQ(chord_back.notes[4], 5);
}

TEST(Timbres, ClassesAndTheLastClassedTimbreOfARegister) {
    struct Case {
        int32_t timbre;
        int32_t cls;
    };
    const Case cases[] = {{-1, 0}, {0, 1},  {9, 1},  {10, 2}, {25, 2}, {26, 3},  {43, 3},
                          {44, 4}, {57, 4}, {58, 5}, {62, 5}, {63, 0}, {1000, 0}};
    for (const Case &c : cases)
        EXPECT_EQ(timbre_class(c.timbre), c.cls) << c.timbre;
    EXPECT_EQ(instrument_register_last_timbre({5, 70, 12}), 12);
    EXPECT_EQ(instrument_register_last_timbre({5, 70}), 5);
    EXPECT_EQ(instrument_register_last_timbre({70, -1}), -1);
    EXPECT_EQ(instrument_register_last_timbre({}), -1);
}
