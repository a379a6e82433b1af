/*
 * Rolls zombie looks from the shipped customization config, builds presets from the rolls and
 * compares the armour palettes with rows of the shipped atlas. ZombieSkinHelper is handed no
 * config: it works from the one ZombieCustomizationConfig holds statically, which a test can
 * replace with SetReference. Other tests fill or leave empty a config of their own and ask it for
 * palettes directly. Atlas rows are read by name through RowOf, so the expected colours come from
 * the same asset as the painted ones.
 */
#include "engine/render/Texture.h"
#include "game/player/customization/SkinPresetHM2.h"
#include "game/player/customization/SkinPresetPartHM2.h"
#include "game/rendering/palettes/ArmorColorPalette.h"
#include "game/rendering/palettes/ColorReplacePalette.h"
#include "game/rendering/palettes/PaletteAtlas.h"
#include "game/world/data/WgoData.h"
#include "game/zombies/ZombieCustomizationConfig.h"
#include "game/zombies/ZombieSkinHelper.h"
#include "support/SceneTest.h"

namespace hollowmere {
namespace {

// The looks that ship with the game: rolled bodies, heads and colour look-ups, and the fighters' armour colours.
class ZombieSkinsTest : public SceneTest {
protected:
    void TearDown() override {
        // The reference is static and outlives the fixture. Without this, a config set by one test
        // would still be in place when the next one asks for the shipped looks.
        ZombieCustomizationConfig::SetReference(nullptr);
        SceneTest::TearDown();
    }

    static Ref<ZombieCustomizationConfig> Shipped() { return ZombieCustomizationConfig::Instance(); }

    // The colours of a palette of the shipped atlas.
    static List<Color> RowOf(const std::string& paletteName) {
        const Ref<PaletteAtlas> atlas = Shipped()->PaletteAtlasAsset();
        int width = 0;
        atlas->TryGetWidth(paletteName, width);
        // TryCopyRow writes into a list it is given, so the list is first made as long as the
        // palette is wide; the 0 is the index where writing starts.
        List<Color> colours(width, Color());
        atlas->TryCopyRow(paletteName, colours, 0);
        return colours;
    }
};

TEST_F(ZombieSkinsTest, EveryShippedRollHasABodyAHeadAndLookUpsThatItsPresetPaintsWith) {
    for (const char* kind : {"zombie_worker", "zombie_assistant"}) {
        SCOPED_TRACE(kind);
        // One roll shows one combination of body, head and look-ups; twenty for each kind cover
        // more of what the config can give.
        for (int roll = 0; roll < 20; ++roll) {
            const ZombieCustomizationData rolled = ZombieSkinHelper::RollZombie(kind);
            EXPECT_NE(rolled.body, 0);
            EXPECT_NE(rolled.head, 0);
            ASSERT_FALSE(rolled.bodyLut.empty());
            ASSERT_FALSE(rolled.headLut.empty());
            const Ref<SkinPresetHM2> preset = ZombieSkinHelper::GetPresetForCustomizationData(
                kind, rolled.body, rolled.head, rolled.bodyLut, rolled.headLut);
            // Asserted rather than expected, because the lines below read the name and size
            // through these pointers.
            ASSERT_TRUE(preset->body->palette) << rolled.bodyLut;
            ASSERT_TRUE(preset->head->palette) << rolled.headLut;
            EXPECT_EQ(preset->head->palette->Name(), rolled.headLut);
            EXPECT_EQ(preset->body->colorReplaceType, ColorReplaceType::USE_LUT_COLOR_REPLACE);
            // A look-up is a strip of squares, as wide as its height squared.
            EXPECT_EQ(preset->head->palette->Width(),
                      preset->head->palette->Height() * preset->head->palette->Height());
        }
    }
}

TEST_F(ZombieSkinsTest, AKindWithoutBodyLookUpsRollsNoneAndItsPresetBodyHasNoPalette) {
    // A single body and a single head leave the roll no choice, and the look-up lists stay
    // unfilled, so the roll has to give empty names instead of picking from an empty list.
    const Ref<ZombieRolledData> plain = New<ZombieRolledData>();
    plain->id = "plain";
    plain->bodyIds = {1001};
    plain->headIds = {1050};
    const Ref<ZombieCustomizationConfig> config = New<ZombieCustomizationConfig>();
    config->zombieRolledDatas = {plain};
    // Has to come before the roll, since RollZombie finds the kind "plain" through this reference.
    ZombieCustomizationConfig::SetReference(config);
    const ZombieCustomizationData rolled = ZombieSkinHelper::RollZombie("plain");
    EXPECT_EQ(rolled.bodyLut, "");
    EXPECT_EQ(rolled.headLut, "");
    const Ref<SkinPresetHM2> preset = ZombieSkinHelper::GetPresetForCustomizationData("plain", 1001, 1050, "", "");
    EXPECT_FALSE(preset->body->palette);
}

TEST_F(ZombieSkinsTest, TheFlagPaintsAFightersTabardAndTheArmourTierItsPlates) {
    const Ref<ZombieCustomizationConfig> config = Shipped();
    // The last row is a flag without a tabard of its own: it gets the blue one, not a null
    // palette.
    const struct {
        const char* flag;
        const char* tabard;
    } flags[] = {{"blue", "armor_blue"},
                 {"red", "armor_red"},
                 {"violet", "armor_violet"},
                 {"turquoise", "armor_turquoise"},
                 {"no_such_flag", "armor_blue"}};
    const List<Color> source = RowOf("fighter_source");
    // The ranges below rest on this count: GetRange(8, 3) takes indices 8 to 10, the end of the
    // eleven, and GetRange(2, 4) takes 2 to 5, the plates.
    ASSERT_EQ(source.Count(), 11);
    for (const auto& [flag, tabard] : flags) {
        SCOPED_TRACE(flag);
        const Ref<ColorReplacePalette> body = config->GetBodyReplacePalette(flag);
        ASSERT_TRUE(body && body->palette);
        EXPECT_EQ(body->colors, source);
        EXPECT_EQ(body->colorsNew.GetRange(8, 3), RowOf(tabard)) << "the tabard is the last part";
        EXPECT_EQ(body->colorsNew.GetRange(2, 4), RowOf("fighter_plate")) << "the plates stay";
    }
    // Tier 2 has the same plates that the body palette carries, and the militia's armour 0 shares
    // the leather of the ordinary armour 0.
    const struct {
        const char* armor;
        const char* plates;
    } tiers[] = {{"armor_0", "plate_leather"}, {"armor_1", "plate_rusty"}, {"armor_2", "fighter_plate"},
                 {"armor_3", "plate_iron"},    {"armor_4", "plate_elite"}, {"militia_armor_0", "plate_leather"}};
    for (const auto& [armor, plates] : tiers) {
        SCOPED_TRACE(armor);
        const Ref<ColorReplacePalette> arms = config->GetArmsArmorReplacePalette(armor);
        ASSERT_TRUE(arms);
        EXPECT_EQ(arms->colorsNew.GetRange(2, 4), RowOf(plates));
    }
}

TEST_F(ZombieSkinsTest, AColourOrTierWithoutAPaletteIsReportedAndPaintsNothing) {
    const Ref<ZombieCustomizationConfig> config = New<ZombieCustomizationConfig>();
    // Each expected error is announced before the call that logs it. The messages show the parsed
    // values, not the arguments: "green" is reported as [Green] and "armor_3" as [Iron].
    log.ExpectError("ZombieFighterColorPallete for color [Green] doesn't exist");
    EXPECT_FALSE(config->GetBodyReplacePalette("green"));
    log.ExpectError("ZombieFighterArmorPallete for tier [Iron] doesn't exist");
    EXPECT_FALSE(config->GetArmsArmorReplacePalette("armor_3"));
}

}  // namespace
}  // namespace hollowmere
