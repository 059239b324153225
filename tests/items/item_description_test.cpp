#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "core/item_type_noun.h"
#include "core/language_name_text.h"
#include "history/historical_figure.h"
#include "items/item_improvement.h"
#include "items/item_description.h"
#include "items/item_kinds.h"
#include "items/item_name.h"
#include "items/item_value.h"
#include "platform/screen_stack.h"
#include "raws/creatures/descriptor.h"
#include "support/noun_world.h"

namespace {

constexpr int32_t describe_iron = 0;
constexpr int32_t describe_crystal = 2;
constexpr int32_t describe_ruby = 3;

class ItemDescription : public NounWorld {
protected:
    void SetUp() override {
        NounWorld::SetUp();
        saved_mode = game_mode;
        game_mode = 0;
    }
    void TearDown() override {
        game_mode = saved_mode;
        item_description_hooks = {};
        NounWorld::TearDown();
    }
    template <class T> static T &made(int32_t mat_index, int16_t quality = 0) {
        T *item = item_alloc<T>();
        item->mat_type = 0;
        item->mat_index = mat_index;
        item->quality = quality;
        return *item;
    }
    static std::string plain_name(const itemst &item) {
        std::string out;
        item_display_name(item, out, 1, -1);
        return out;
    }
    static std::string describe(itemst &item, bool plain = true) {
        std::string out;
        item_description(item, out, false, plain);
        return out;
    }
    static std::string material(int32_t index) {
        std::string out;
        material_phrase(out, 0, index, false);
        return out;
    }
    // Improvements whose every field the test sets, read through the view hook.
    item_improvement_viewst &improve(item_constructedst &item, int16_t type) {
        auto imp = itemimprovement_new_by_type(type);
        item_improvement_viewst &view = views[imp.get()];
        view.type = type;
        item.improvements.push_back(std::move(imp));
        item_description_hooks.improvement_view = [this](const itemimprovementst &i) { return views.at(&i); };
        return view;
    }
    historical_figurest &figure(const std::string &word) {
        auto f = std::make_unique<historical_figurest>(false);
        f->name.has_name = !word.empty();
        f->name.first_name = word;
        historical_figurest &ref = *f;
        world.historical_figures.insert(std::move(f));
        return ref;
    }

    std::map<const itemimprovementst *, item_improvement_viewst> views;
    int32_t saved_mode = 0;
};

TEST_F(ItemDescription, OpeningByStackAndQuality) {
    auto &flask = made<item_flaskst>(describe_iron);
    const std::string n = plain_name(flask);
    EXPECT_EQ(describe(flask, false), "[P]This is a " + n + ".  [B]&r");
    flask.quality = 4;
    EXPECT_EQ(describe(flask), "This is an exceptional " + n + ".  ");
    flask.flags |= item_flag_made_as_artifact;
    EXPECT_EQ(describe(flask), "This is a " + n + ".  All craftsmanship is of the highest quality.  ");
    flask.flags &= ~item_flag_made_as_artifact;
    flask.quality = 0;
    flask.stack_size = 0;
    EXPECT_EQ(describe(flask), "This is a stack of " + plain_name(flask) + ".  ");
    flask.stack_size = 3;
    EXPECT_EQ(describe(flask), "This is a stack of 3 " + plain_name(flask) + ".  ");

    auto &boulder = *item_alloc<item_boulderst>();
    EXPECT_EQ(describe(boulder), "This is " + plain_name(boulder) + ".  ");

    auto *meal = item_alloc<item_foodst>();
    meal->quality = 2;
    EXPECT_EQ(describe(*meal), "This is a finely-prepared " + plain_name(*meal) + ".  ");
}

TEST_F(ItemDescription, MastersByName) {
    auto &flask = made<item_flaskst>(describe_iron, 5);
    const std::string n = plain_name(flask);
    EXPECT_EQ(describe(flask), "This is a masterful " + n + " created by an unknown artisan.  ");
    historical_figurest &nameless = figure("");
    flask.maker = nameless.id;
    EXPECT_EQ(describe(flask), "This is a masterful " + n + " created by .  ");
    historical_figurest &smith = figure("ilda");
    flask.maker = smith.id;
    std::string native;
    language_name_native_string(smith.name, native);
    EXPECT_EQ(describe(flask), "This is a masterful " + n + " created by " + native + ".  ");
}

TEST_F(ItemDescription, IngredientsLastFirst) {
    auto *meal = item_alloc<item_foodst>();
    std::string nouns[3];
    for (int16_t i = 0; i < 3; ++i) {
        food_ingredientst ing;
        ing.kind = i == 1 ? 0 : 1;
        ing.item_type = item_type_meat;
        ing.mat_type = 0;
        ing.mat_index = i;
        ing.quality = i == 2 ? 5 : 0;
        meal->ingredients.push_back(ing);
        item_type_noun(nouns[i], ing.item_type, -1, 0, i, 1, 0, false, false, -1, -1, true, 0, 0);
    }
    const std::string text = describe(*meal);
    const std::string expected = "The ingredients are masterfully cooked " + nouns[2] + ", minced " + nouns[1] +
                                 " and cooked " + nouns[0] + ".  ";
    EXPECT_TRUE(text.ends_with(expected)) << text;
}

TEST_F(ItemDescription, DecorationGroups) {
    auto &flask = made<item_flaskst>(describe_iron);
    const std::string head = "This is a " + plain_name(flask) + ".  ";
    auto &gem_a = improve(flask, 1);
    gem_a.mat_type = 0;
    gem_a.mat_index = describe_ruby;
    auto &gem_b = improve(flask, 1);
    gem_b.mat_type = 0;
    gem_b.mat_index = describe_crystal;
    auto &glaze = improve(flask, 1);
    glaze.cover_flags = 1;
    glaze.mat_type = 0;
    glaze.mat_index = describe_crystal;
    glaze.quality = 1;
    EXPECT_EQ(describe(flask), head + "It is encrusted with " + material(describe_ruby) + " and " +
                                   material(describe_crystal) + " and glazed with well-prepared " +
                                   material(describe_crystal) + ".  ");

    auto &ring = made<item_ringst>(describe_iron);
    auto &band = improve(ring, 3);
    band.mat_type = 0;
    band.mat_index = describe_iron;
    EXPECT_TRUE(describe(ring).ends_with("It is encircled with bands of " + material(describe_iron) + ".  "));

    auto &crown = made<item_crownst>(describe_iron);
    auto &hanging = improve(crown, 2);
    hanging.mat_type = 0;
    hanging.mat_index = describe_ruby;
    auto &spike = improve(crown, 4);
    spike.mat_type = 0;
    spike.mat_index = describe_iron;
    spike.quality = 5;
    spike.maker = 4242;
    EXPECT_TRUE(describe(crown).ends_with("This object is adorned with hanging rings of " + material(describe_ruby) +
                                          " and menaces with spikes of masterfully worked " + material(describe_iron) +
                                          ".  "))
        << describe(crown);
}

TEST_F(ItemDescription, RecordsReadWithoutAView) {
    auto &flask = made<item_flaskst>(describe_iron);
    const std::string head = "This is a " + plain_name(flask) + ".  ";
    auto glaze = std::make_unique<itemimprovement_coveredst>();
    glaze->cover_flags = 1;
    glaze->mat_type = 0;
    glaze->mat_index = describe_crystal;
    glaze->quality = 1;
    flask.improvements.push_back(std::move(glaze));
    EXPECT_EQ(describe(flask), head + "It is glazed with well-prepared " + material(describe_crystal) + ".  ");

    auto &ring = made<item_ringst>(describe_iron);
    auto band = std::make_unique<itemimprovement_bandsst>();
    band->mat_type = 0;
    band->mat_index = describe_iron;
    ring.improvements.push_back(std::move(band));
    EXPECT_TRUE(describe(ring).ends_with("It is encircled with bands of " + material(describe_iron) + ".  "));
}

TEST_F(ItemDescription, ArtTextsLongOnesFramed) {
    auto &statue = made<item_statuest>(describe_iron);
    size_t length = 79;
    item_description_hooks.describe_artwork = [&](const art_imagest &, bool, bool, int32_t context, bool,
                                                  std::string &out) {
        out += std::string(length, context == 5 ? 'a' : 'b');
    };
    const std::string bare = describe(statue, false);
    EXPECT_NE(bare.find(".  " + std::string(79, 'a') + "[B]"), std::string::npos) << bare;
    length = 80;
    const std::string framed = describe(statue, false);
    EXPECT_NE(framed.find("[R]" + std::string(80, 'a') + "[R]"), std::string::npos) << framed;
    EXPECT_EQ(describe(statue, true).find("[R]"), std::string::npos);
}

TEST_F(ItemDescription, WearWordsByMaterial) {
    flagarray_set(world.raws.inorganics[describe_crystal]->material.flags, 30); // silk
    auto &cloak = made<item_flaskst>(describe_crystal);
    auto &axe = made<item_flaskst>(describe_iron);
    cloak.wear = axe.wear = 2;
    EXPECT_TRUE(describe(cloak).ends_with("This object is threadbare.  "));
    EXPECT_TRUE(describe(axe).ends_with("This object is heavily worn.  "));
    cloak.wear = axe.wear = 3;
    EXPECT_TRUE(describe(cloak).ends_with("This object is in tatters.  "));
    EXPECT_TRUE(describe(axe).ends_with("This object is mangled.  "));
}

TEST_F(ItemDescription, ClothAndDyeSentences) {
    auto colour = std::make_unique<descriptor_colorst>();
    colour->name = "scarlet";
    world.raws.descriptors.colors.push_back(std::move(colour));
    world.raws.inorganics[describe_ruby]->material.powder_dye = 0;
    std::string out;
    thread_dye_text(out, 0, 0, describe_ruby, -1);
    EXPECT_EQ(out, "The thread is scarlet with " + material(describe_ruby) + ".  ");
    historical_figurest &dyer = figure("mera");
    std::string native;
    language_name_native_string(dyer.name, native);
    thread_dye_text(out, 5, 0, describe_ruby, dyer.id);
    EXPECT_EQ(out,
              "The thread is scarlet, masterfully colored with " + material(describe_ruby) + " by " + native + ".  ");
    thread_dye_text(out, 2, 0, describe_iron, -1);
    EXPECT_EQ(out, "The thread is gray, finely colored with " + material(describe_iron) + ".  ");
    thread_dye_text(out, 2, -1, 0, -1);
    EXPECT_EQ(out, "");

    cloth_made_from_text(out, 5, true, 0, describe_crystal, dyer.id);
    EXPECT_EQ(out, "It is made from masterful " + material(describe_crystal) + " cloth woven by " + native + ".  ");
    cloth_made_from_text(out, 5, false, 0, describe_crystal, dyer.id);
    EXPECT_EQ(out, "It is made from " + material(describe_crystal) + " cloth.  ");
}

TEST_F(ItemDescription, SlabsAndDefinitionTextsInBothModes) {
    auto &slab = made<item_slabst>(describe_iron);
    slab.slab_text = "In memory of...";
    const std::string text = describe(slab, false);
    EXPECT_NE(text.find("[R]The slab reads \"In memory of...\".[R]"), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with("[B]&r"));
    const std::string plain = describe(slab, true);
    EXPECT_NE(plain.find("  The slab reads \"In memory of...\".  "), std::string::npos) << plain;
    EXPECT_EQ(plain.find('['), std::string::npos);

    item_description_hooks.history_text = [](const itemst &, std::string &out) { out = "It was found."; };
    EXPECT_TRUE(describe(slab, false).ends_with("[B]It was found.[B]&r"));
}

} // namespace
