#include "items/item_writing.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "core/language_name_text.h"
#include "core/string_helpers.h"
#include "history/historical_figure.h"
#include "history/history_records_standin.h"
#include "items/item.h"
#include "items/item_improvement.h"
#include "world/general_ref.h"
#include "world/reference_text_services.h"
#include "world/world.h"
#include "world/world_lookups.h"

// The record's references are owned, so its special members live where
// general_refst is complete.
written_contentst::written_contentst() = default;
written_contentst::~written_contentst() = default;

namespace {

struct writing_type_wordst {
    const char *word;
    const char *article;
};
constexpr std::array<writing_type_wordst, 26> writing_type_words{{
    {"manual", "a"},
    {"guide", "a"},
    {"chronicle", "a"},
    {"short story", "a"},
    {"novel", "a"},
    {"biography", "a"},
    {"autobiography", "an"},
    {"poem", "a"},
    {"play", "a"},
    {"letter", "a"},
    {"essay", "an"},
    {"dialog", "a"},
    {"musical composition", "a"},
    {"choreography", "a"},
    {"comparative biography", "a"},
    {"biographical dictionary", "a"},
    {"genealogy", "a"},
    {"encyclopedia", "an"},
    {"cultural history", "a"},
    {"cultural comparison", "a"},
    {"alternate history", "an"},
    {"treatise on technological evolution", "a"},
    {"dictionary", "a"},
    {"star chart", "a"},
    {"star catalogue", "a"},
    {"atlas", "an"},
}};

// Per style: the phrases at strengths 0-2 for quality 20 or more, and for
// below 20 (null where the style has one row).
struct writing_style_rowst {
    std::array<const char *, 3> high;
    std::array<const char *, 3> low;
};
constexpr std::array<writing_style_rowst, 18> writing_style_rows{{
    {{"rapidly shifts between topics", "moves quickly from subject to subject", "takes frequent interesting tangents"},
     {"hopelessly meanders", "meanders somewhat", "gets off track from time to time"}},
    {{"bubbles over with cheerfulness", "is quite cheerful", "is fairly cheerful"}, {}},
    {{"overflows with sadness", "is depressing", "has a touch of melancholy"}, {}},
    {{"is thoroughly organized", "is clearly organized", "is organized"},
     {"is thoroughly mechanical", "is very rigid", "is a bit stiff"}},
    {{"is completely serious", "has a very serious tone", "is reasonably serious"}, {}},
    {{"artfully flashes through seemingly disjoint topics", "breaks sharply between topics with regularity",
      "has some particularly crisp changes in topic"},
     {"is utterly disjointed", "skips around a lot", "occasionally changes topic abruptly"}},
    {{"uses only artful words and phrases selected with care", "is throughout ornate and refined",
      "has rare but particularly exquisite turns of phrase"},
     {"is excessively ornate", "is quite florid", "is somewhat showy"}},
    {{"drives forward relentlessly", "is full of force", "is forceful"}, {}},
    {{"is a comedy treasure trove", "is quite humorous", "has a touch of humor"},
     {"is littered with terrible jokes inartfully told", "has poorly-executed humor",
      "tries and fails to be funny at times"}},
    {{"is artfully suffused with what would otherwise be childish and immature material",
      "contains a deft use throughout of what might be considered immature material",
      "manages an artful inclusion here and there of childish material"},
     {"is absolutely puerile", "is very childish", "is a bit immature"}},
    {{"indulges the author's every whim", "artfully indulges the author's fancies",
      "contains some asides related to the author's preferences"},
     {"is stunningly self-indulgent", "is quite self-indulgent", "is somewhat self-indulgent"}},
    {{"could only have been produced by a merciful spirit", "is quite touching", "shows a hint of tenderness"}, {}},
    {{"is clear evidence of a compassionate being", "is very compassionate",
      "gives a feeling of compassion here and there"},
     {}},
    {{"is as vicious as can be", "is quite cruel", "has a hint of viciousness to it"}, {}},
    {{"is a monument to concision", "is very concise", "is fairly crisp"}, {}},
    {{"is a pit of bitter scorn", "is quite mocking in tone", "contains the occasional biting remark"}, {}},
    {{"is a reservoir of amusingly clever quips", "is refreshingly witty", "has its moments of cleverness"}, {}},
    {{"is an awe-inspiring wild rant", "careens forward as a rant", "tumbles out almost as a rant at times"},
     {"is a completely unhinged rant", "is a rant more or less", "descends to a rant in places"}},
}};

bool writing_style_dark(int32_t style, int32_t quality) {
    switch (style) {
    case 2:
    case 13:
    case 15:
        return true;
    case 0:
    case 3:
    case 5:
    case 6:
    case 8:
    case 9:
    case 10:
    case 17:
        return quality < 20;
    default:
        return false;
    }
}

// Verdicts by quality band (50+, 40-49, 30-39, 20-29, 10-19, below 10) and group.
constexpr std::array<std::array<const char *, 6>, 5> writing_verdicts{{
    {"Overall, the information is compiled masterfully", "Overall, the splendid source of information",
     "Overall, this is a great source of information", "Overall, this is a good source of information",
     "Overall, the information is not compiled very well", "Overall, this is a terrible compilation of information"},
    {"Overall, the poetry is masterful", "Overall, the poetry is inspired", "Overall, the poetry is great",
     "Overall, the poetry is passable", "Overall, the poetry is not awful, but not very good either",
     "Overall, the poetry is very, very bad"},
    {"Overall, the composition is masterful", "Overall, the composition is inspired",
     "Overall, the composition is great", "Overall, the composition is passable",
     "Overall, the composition is not awful, but not very good either", "Overall, the composition is atrocious"},
    {"Overall, the choreography is masterful", "Overall, the choreography is inspired",
     "Overall, the choreography is great", "Overall, the choreography is passable",
     "Overall, the choreography is not awful, but not very good either", "Overall, the choreography is just terrible"},
    {"Overall, the prose is masterful", "Overall, the prose is splendid", "Overall, the prose is great",
     "Overall, the prose is passable", "Overall, the prose is not awful, but not very good either",
     "Overall, the prose is amateurish at best"},
}};

size_t writing_verdict_group(int32_t type) {
    switch (type) {
    case 2:
    case 16:
    case 22:
    case 23:
    case 24:
    case 25:
        return 0;
    case 7:
        return 1;
    case 12:
        return 2;
    case 13:
        return 3;
    default:
        return 4;
    }
}

size_t writing_verdict_band(int32_t q) {
    if (q >= 50)
        return 0;
    if (q >= 40)
        return 1;
    if (q >= 30)
        return 2;
    if (q >= 20)
        return 3;
    if (q >= 10)
        return 4;
    return 5;
}

void writing_ref_name(const written_contentst &work, size_t i, std::string &out) {
    out.clear();
    if (i < work.refs.size() && work.refs[i])
        work.refs[i]->get_name(out);
}

int32_t writing_role(const written_contentst &work, size_t i) {
    return i < work.ref_roles.size() ? work.ref_roles[i] : -1;
}

// ", authored by " and the name the author now goes by, when there is one.
void writing_author_part(const written_contentst &work, std::string &out) {
    const historical_figurest *author = find_histfig_by_id(work.author);
    if (author == nullptr)
        return;
    const language_namest *visible = histfig_visible_name(*author);
    std::string words;
    if (visible != nullptr)
        language_name_translated_string(*visible, words);
    if (!words.empty())
        out += ", authored by " + words;
}

} // namespace

const char *written_content_type_word(int32_t type) {
    if (type < 0 || type >= static_cast<int32_t>(writing_type_words.size()))
        return "";
    return writing_type_words[static_cast<size_t>(type)].word;
}

void written_content_style_words(std::string &out, int32_t style, int32_t strength, int32_t quality) {
    if (style < 0 || style >= static_cast<int32_t>(writing_style_rows.size()) || strength < 0 || strength > 2)
        return;
    const writing_style_rowst &row = writing_style_rows[static_cast<size_t>(style)];
    const char *low = row.low[static_cast<size_t>(strength)];
    out += (quality < 20 && low != nullptr) ? low : row.high[static_cast<size_t>(strength)];
}

void written_content_description(const written_contentst &work, std::string &out) {
    std::vector<size_t> subjects, chapters;
    const size_t n = std::min(work.refs.size(), work.ref_roles.size());
    for (size_t i = 0; i < n; ++i) {
        if (work.ref_roles[i] == 0)
            subjects.push_back(i);
        else if (work.ref_roles[i] == 5)
            chapters.push_back(i);
    }
    std::string name;
    if (subjects.empty()) {
        out += "The work has no particular subject.  ";
    } else if (work.type == 20 && subjects.size() == 1) {
        writing_ref_name(work, subjects[0], name);
        out += "It asks the question, \"What if " + name + " had unfolded differently?\"  ";
    } else if (work.type == 16 && subjects.size() == 1) {
        writing_ref_name(work, subjects[0], name);
        out += "It concerns the lineage of " + name + ".  ";
    } else {
        out += "It concerns ";
        for (size_t k = 0; k < subjects.size(); ++k) {
            writing_ref_name(work, subjects[k], name);
            out += name;
            const size_t left = subjects.size() - k - 1;
            out += left >= 2 ? ", " : left == 1 ? " and " : ".  ";
        }
    }
    for (size_t i = 0; i < n; ++i) {
        const char *lead = nullptr;
        switch (writing_role(work, i)) {
        case 6:
            lead = "The writing conveys a moral lesson regarding ";
            break;
        case 9:
            lead = "The overall text emphasizes ";
            break;
        case 7:
            lead = "For lyrics, the composer has selected ";
            break;
        case 8:
            lead = "For musical accompaniment, the choreographer has selected ";
            break;
        default:
            break;
        }
        if (lead == nullptr)
            continue;
        writing_ref_name(work, i, name);
        out += lead + name + ".  ";
    }
    if (!work.styles.empty()) {
        auto strength = [&](size_t k) { return k < work.style_strengths.size() ? work.style_strengths[k] : -1; };
        out += "The writing ";
        written_content_style_words(out, work.styles[0], strength(0), work.quality);
        if (work.styles.size() > 1) {
            const bool same =
                writing_style_dark(work.styles[0], work.quality) == writing_style_dark(work.styles[1], work.quality);
            out += same ? " and it " : " yet it ";
            written_content_style_words(out, work.styles[1], strength(1), work.quality);
        }
        out += ".  ";
    }
    out += writing_verdicts[writing_verdict_group(work.type)][writing_verdict_band(work.quality)];
    out += ".  ";
    if (chapters.empty())
        return;
    if (chapters.size() == 1) {
        out += "The work has a single chapter.  ";
    } else {
        std::string count;
        number_to_words(static_cast<int32_t>(chapters.size()), count);
        out += "The work has " + count + " chapters.  ";
    }
    for (size_t k = 0; k < chapters.size(); ++k) {
        if (chapters.size() == 1) {
            out += "It";
        } else {
            std::string ordinal;
            number_to_ordinal(static_cast<int32_t>(k + 1), ordinal, false);
            for (char &c : ordinal)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            out += "The " + ordinal + " chapter";
        }
        writing_ref_name(work, chapters[k], name);
        out += " covers " + name + ".  ";
    }
}

void item_writing_text(const std::vector<int32_t> &written_contents, std::string &out) {
    if (written_contents.size() != 1)
        return;
    const written_contentst *work = world.written_contents.find(written_contents.front());
    if (work == nullptr) {
        out += "There used to be writing on the item.  ";
        return;
    }
    const bool titled = !work->title.empty();
    out += "Written on the item is ";
    if (titled && work->type >= 0 && work->type < static_cast<int32_t>(writing_type_words.size()))
        out += writing_type_words[static_cast<size_t>(work->type)].article;
    else if (titled)
        out += "a";
    else
        out += "an untitled";
    out += " ";
    out += written_content_type_word(work->type);
    if (titled)
        out += " entitled " + work->title;
    writing_author_part(*work, out);
    out += ".  ";
    written_content_description(*work, out);
}

void item_pages_text(const std::vector<int32_t> &written_contents, std::string &out) {
    out += "The written portion consists of ";
    if (written_contents.empty()) {
        out += "nothing.";
        return;
    }
    const written_contentst *work = world.written_contents.find(written_contents.front());
    if (work == nullptr) {
        out += "nothing.";
        return;
    }
    const int64_t pages = int64_t(work->page_end) - work->page_start + 1;
    out += "a " + std::to_string(pages) + " page ";
    if (work->title.empty())
        out += "untitled ";
    out += written_content_type_word(work->type);
    if (!work->title.empty())
        out += " entitled " + work->title;
    writing_author_part(*work, out);
    out += ".  ";
    written_content_description(*work, out);
}

const std::vector<int32_t> *item_improvement_written_contents(const itemimprovementst &) {
    return nullptr;
}
