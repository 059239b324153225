#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/language_name_text.h"
#include "history/historical_figure.h"
#include "history/history_records_standin.h"
#include "items/item_writing.h"
#include "support/fresh_world.h"
#include "world/general_ref.h"

namespace {

// A reference whose name is fixed, standing for any subject a work can name.
struct writing_test_refst : general_refst {
    std::string text;
    explicit writing_test_refst(std::string t) : text(std::move(t)) {}
    void get_name(std::string &out) const override { out = text; }
    std::unique_ptr<general_refst> clone() const override { return std::make_unique<writing_test_refst>(text); }
};

class WrittenWorks : public FreshWorld {
protected:
    written_contentst &work(int32_t type, int32_t quality, const std::string &title = "") {
        auto w = std::make_unique<written_contentst>();
        w->id = next_work_id++;
        w->type = type;
        w->quality = quality;
        w->title = title;
        written_contentst &ref = *w;
        world.written_contents.insert(std::move(w));
        return ref;
    }
    static void refer(written_contentst &w, int32_t role, const std::string &name) {
        w.refs.push_back(std::make_unique<writing_test_refst>(name));
        w.ref_roles.push_back(role);
    }
    static std::string describe(const written_contentst &w) {
        std::string out;
        written_content_description(w, out);
        return out;
    }
    int32_t next_work_id = 0;
};

TEST_F(WrittenWorks, Subjects) {
    written_contentst &none = work(4, 25);
    EXPECT_EQ(describe(none), "The work has no particular subject.  Overall, the prose is passable.  ");

    written_contentst &three = work(4, 25);
    refer(three, 0, "A");
    refer(three, 0, "B");
    refer(three, 0, "C");
    EXPECT_TRUE(describe(three).starts_with("It concerns A, B and C.  ")) << describe(three);

    written_contentst &what_if = work(20, 25);
    refer(what_if, 0, "the war");
    EXPECT_TRUE(describe(what_if).starts_with("It asks the question, \"What if the war had unfolded differen"))
        << describe(what_if);
    refer(what_if, 0, "the peace");
    EXPECT_TRUE(describe(what_if).starts_with("It concerns the war and the peace.  ")) << describe(what_if);

    written_contentst &lineage = work(16, 25);
    refer(lineage, 0, "the clan");
    refer(lineage, 6, "greed");
    EXPECT_EQ(describe(lineage), "It concerns the lineage of the clan.  "
                                 "The writing conveys a moral lesson regarding greed.  "
                                 "Overall, this is a good source of information.  ");
}

TEST_F(WrittenWorks, StylesAndVerdicts) {
    const struct {
        int32_t style, strength, quality;
        std::string words;
    } phrases[] = {
        {0, 1, 20, "moves quickly from subject to subject"},
        {0, 1, 19, "meanders somewhat"},
        {17, 2, 5, "descends to a rant in places"},
        {18, 0, 30, ""},
        {4, 3, 30, ""},
    };
    for (const auto &p : phrases) {
        std::string out;
        written_content_style_words(out, p.style, p.strength, p.quality);
        EXPECT_EQ(out, p.words) << p.style << " " << p.quality;
    }

    const struct {
        int32_t first, second, quality;
        const char *join;
    } joins[] = {{1, 2, 30, " yet it "}, {1, 4, 30, " and it "}, {0, 2, 19, " and it "}, {0, 2, 20, " yet it "}};
    for (const auto &j : joins) {
        written_contentst &w = work(7, j.quality);
        w.styles = {j.first, j.second};
        w.style_strengths = {0, 0};
        EXPECT_NE(describe(w).find(j.join), std::string::npos) << j.first << " " << j.second;
    }

    const struct {
        int32_t type, quality;
        std::string verdict;
    } verdicts[] = {
        {7, 45, "Overall, the poetry is inspired.  "},
        {12, 5, "Overall, the composition is atrocious.  "},
        {13, 50, "Overall, the choreography is masterful.  "},
        {23, 12, "Overall, the information is not compiled very well.  "},
        {99, 30, "Overall, the prose is great.  "},
    };
    for (const auto &v : verdicts)
        EXPECT_EQ(describe(work(v.type, v.quality)), "The work has no particular subject.  " + v.verdict) << v.type;
}

TEST_F(WrittenWorks, Chapters) {
    written_contentst &one = work(4, 25);
    refer(one, 5, "the flood");
    EXPECT_NE(describe(one).find("The work has a single chapter.  It covers the flood.  "), std::string::npos);

    written_contentst &three = work(4, 25);
    for (const char *c : {"dawn", "noon", "dusk"})
        refer(three, 5, c);
    EXPECT_NE(describe(three).find("The work has three chapters.  The first chapter covers dawn.  "
                                   "The second chapter covers noon.  The third chapter covers dusk.  "),
              std::string::npos);
}

TEST_F(WrittenWorks, WritingAndPages) {
    written_contentst &essay = work(10, 25, "On Stone");
    written_contentst &life = work(6, 25);
    life.page_end = 1;

    std::string out;
    item_writing_text({essay.id}, out);
    EXPECT_TRUE(out.starts_with("Written on the item is an essay entitled On Stone")) << out;
    out.clear();
    item_writing_text({life.id}, out);
    EXPECT_TRUE(out.starts_with("Written on the item is an untitled autobiography.")) << out;
    out.clear();
    item_writing_text({essay.id, life.id}, out);
    EXPECT_EQ(out, "");
    item_writing_text({77}, out);
    EXPECT_EQ(out, "There used to be writing on the item.  ");

    written_contentst &novel = work(4, 25);
    out.clear();
    item_pages_text({novel.id}, out);
    EXPECT_TRUE(out.starts_with("The written portion consists of a 1 page untitled novel.  Th")) << out;
    // No work, several works and a missing one all end the sentence.
    out.clear();
    item_pages_text({}, out);
    EXPECT_EQ(out, "The written portion consists of nothing.");
    out.clear();
    item_pages_text({77}, out);
    EXPECT_EQ(out, "The written portion consists of nothing.");
    out.clear();
    item_pages_text({novel.id, essay.id}, out);
    EXPECT_TRUE(out.starts_with("The written portion consists of a 1 page untitled novel. ")) << out;
}

TEST_F(WrittenWorks, AuthorsByTheirCurrentName) {
    auto author = std::make_unique<historical_figurest>(false);
    const int32_t id = author->id;
    historical_figurest &figure = *author;
    world.historical_figures.insert(std::move(author));
    written_contentst &poem = work(7, 25, "Rain");
    poem.author = id;
    std::string out;
    item_writing_text({poem.id}, out);
    // A figure without a name adds no author part.
    EXPECT_TRUE(out.starts_with("Written on the item is a poem entitled Rain. ")) << out;
    figure.name.has_name = true;
    figure.name.first_name = "ilda";
    std::string expected;
    language_name_translated_string(figure.name, expected);
    out.clear();
    item_writing_text({poem.id}, out);
    ASSERT_FALSE(expected.empty());
    EXPECT_NE(out.find("entitled Rain, authored by " + expected + ".  "), std::string::npos);
}

} // namespace
