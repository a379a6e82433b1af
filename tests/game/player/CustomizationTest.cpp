/*
 * Checks what unlocking, copying and recolouring do to a player's look, without any game assets:
 * the colour table, the armour strips and the looks are all built in memory. The fixture gives
 * each test its own colour table and its own empty record, so unlocks made in one test do not
 * reach the next. Most tests unlock parts by id or colours by palette name on the record, then
 * read back the sorted names, indices or part ids that result. The last two leave the record alone
 * and follow a palette texture into a replacement palette or into the parts of a look.
 */
#include "engine/reflect/DocumentReader.h"
#include "engine/reflect/Yaml.h"
#include "engine/render/Texture.h"
#include "game/items/Item.h"
#include "game/player/PlayerAnimation.h"
#include "game/player/customization/ArmorPresetData.h"
#include "game/player/customization/PlayerColorCustomizationData.h"
#include "game/player/customization/PlayerCustomizationData.h"
#include "game/player/customization/SkinPresetHM2.h"
#include "game/rendering/palettes/ColorReplacePalette.h"
#include "support/SceneTest.h"
#include "support/TemporaryListener.h"

namespace hollowmere {
namespace {

using Slot = PlayerColorCustomizationType;
using Names = List<std::string>;

// The order of the palette names in the table matters to the tests, since an index is a position
// in that list: for skin 9003, d is 0, c is 1, b is 2 and a is 3.
class Customization : public SceneTest {
protected:
    // The member initialisers below run before this body, so colors already points at an object
    // when it is dereferenced here.
    Customization() {
        ReadInto(ParseYaml(R"(
            customizationElements:
              - playerColorCustomizationType: Hed
                skinElements: [{skinId: 1, paletteNames: [red, black]}]
              - playerColorCustomizationType: Bdy1
                emptyPaletteName: blank
                skinElements:
                  - {skinId: 9003, paletteNames: [d, c, b, a]}
                  - {skinId: 9007, paletteNames: [e, "", f, g]}
        )"),
                 *colors);
    }

    Ref<PlayerColorCustomizationData> colors = New<PlayerColorCustomizationData>();
    Ref<PlayerCustomizationData> record = New<PlayerCustomizationData>();
};

TEST_F(Customization, BodyBringsItsArmsAndACopyKeepsItsUnlocksToItself) {
    EXPECT_TRUE(record->UnlockCustomizationPart("bdy_9003", CustomizablePartType::Body));
    // The second unlock of the same body reports false, so a caller can tell a new part from one
    // already held.
    EXPECT_FALSE(record->UnlockCustomizationPart("bdy_9003", CustomizablePartType::Body));
    const auto copy = PlayerCustomizationData::Copy(record);
    // Unlocked after the copy was made: the record must still show one pair of arms below, which
    // fails if the two share a list. No arms are unlocked directly; arm_9003 comes from bdy_9003
    // by the same number.
    copy->UnlockCustomizationPart("bdy_9007", CustomizablePartType::Body);

    EXPECT_EQ(copy->GetUnlockedPartIds(CustomizablePartType::Arms), (Names{"arm_9003", "arm_9007"}));
    EXPECT_EQ(record->GetUnlockedPartIds(CustomizablePartType::Arms), (Names{"arm_9003"}));
}

TEST_F(Customization, UnlocksOnlyTheSkinsOwnPalettesAndMergesOldIndices) {
    // The name e belongs to skin 9007 and so is not accepted for 9003. The other two come back in
    // alphabetical order, not in the order of unlocking or of the table.
    for (const char* name : {"c", "a", "e"}) record->UnlockCustomizationColor(Slot::Bdy1, name, 9003, colors);
    EXPECT_EQ(record->GetUnlockedColorNames(Slot::Bdy1, 9003), (Names{"a", "c"}));

    // Stored indices are merged with the names: c and a give 1 and 3, the old list adds 0 and
    // repeats 3, and 7 and -1 fall outside the four palettes and drop out. That leaves 0, 1 and 3,
    // sorted and without duplicates.
    record->unlockedColorCustomizationData.First()->unlockedIndices = {7, 3, 0, -1};
    EXPECT_EQ(record->GetUnlockedColorIndices(Slot::Bdy1, 9003, colors), (List<int>{0, 1, 3}));
}

TEST_F(Customization, ShippedHairAndBeardsAreUnlockedWithAllTheirColours) {
    record->UnlockHairAndBeardCustomization(colors);
    EXPECT_TRUE(record->GetUnlockedPartIds(CustomizablePartType::Beard).Contains("brd_9002"));
    EXPECT_TRUE(record->GetUnlockedPartIds(CustomizablePartType::Body).IsEmpty());
    // The table has no entry for skin 9002 under Hed, yet the beard gets the two colours of the
    // slot's only entry, skin 1.
    EXPECT_EQ(record->GetUnlockedColorNames(Slot::Hed, 9002), (Names{"black", "red"}));
}

TEST_F(Customization, CatchesUpOnlyBodiesThatHadAllTheirFirstPalettes) {
    int announcements = 0;
    const TemporaryListener countAnnouncements(PlayerCustomizationData::OnCustomizationUnlocked,
                                               [&](Ref<Item>) { ++announcements; });
    for (const char* body : {"bdy_9003", "bdy_9007"}) record->UnlockCustomizationPart(body, CustomizablePartType::Body);
    // Body 9003 holds two of its four palettes, d and c, and stays as it is. Body 9007 holds e and
    // f, the named ones among its first three entries, so it alone is caught up and gains g; its
    // blank second entry does not count against it.
    for (const char* name : {"d", "c"}) record->UnlockCustomizationColor(Slot::Bdy1, name, 9003, colors);
    for (const char* name : {"e", "f"}) record->UnlockCustomizationColor(Slot::Bdy1, name, 9007, colors);

    EXPECT_EQ(record->CatchUpSuperUnlockedBodyPalettes(colors), 1);
    EXPECT_EQ(record->GetUnlockedColorNames(Slot::Bdy1, 9007), (Names{"e", "f", "g"}));
    // Catching up is silent, as are the ordinary unlocks before it.
    EXPECT_EQ(announcements, 0);

    EXPECT_TRUE(record->SuperUnlockBodyCustomization("bdy_9003", colors, NewBare<Item>()));
    // A body that is already fully unlocked returns false and is not announced again, so the count
    // stays at 1.
    EXPECT_FALSE(record->SuperUnlockBodyCustomization("bdy_9003", colors, NewBare<Item>()));
    EXPECT_EQ(announcements, 1);
}

TEST_F(Customization, PaletteNameFallsBackOnTheFirstSkinAndThenOnTheEmptyOne) {
    const auto coat = colors->FindElement(Slot::Bdy1);
    EXPECT_EQ(coat->GetPaletteName(0, 9007), "e");
    // Entry 1 of skin 9007 is blank, so the name comes from the same index of the first skin in
    // the slot, 9003.
    EXPECT_EQ(coat->GetPaletteName(1, 9007), "c");
    // Index 4 lies past the end of both four-entry lists, which leaves the slot's
    // emptyPaletteName.
    EXPECT_EQ(coat->GetPaletteName(4, 9007), "blank");
}

// Builds a palette one pixel high, with one pixel for each colour from left to right.
Ref<Texture> Strip(std::string name, List<Color32> colors) {
    const Ref<Texture> strip = New<Texture>(colors.Count(), 1);
    strip->SetName(std::move(name));
    for (int x = 0; x < colors.Count(); ++x) strip->SetPixel(x, 0, colors[x]);
    return strip;
}

// Converts to Color32 so that the lists can be compared exactly with the Color32 values the strips
// were made from.
List<Color32> Colors32(const List<Color>& colors) {
    return colors.Map([](Color color) { return Color32(color); });
}

TEST_F(Customization, AnArmourColourReplacesTheSourceSegmentBySegmentAndAnUnknownOneGivesNone) {
    const Color32 steel{90, 90, 100}, rust{140, 60, 40}, gold{240, 200, 90}, moss{80, 110, 50};
    const auto armor = New<ArmorPresetData>();
    armor->sourcePalette = Strip("armor_source", {steel, rust});
    const auto gilded = New<ArmorColorPaletteSet>();
    // The strips are laid end to end against the source, so their order matters: the one pixel of
    // plates covers steel and the one pixel of straps covers rust.
    gilded->palettes = {Strip("plates", {gold}), Strip("straps", {moss})};
    armor->colorPalettes = {gilded};

    const Ref<ColorReplacePalette> palette = armor->GetColorReplacePalette(0);
    ASSERT_TRUE(palette && palette->palette);
    EXPECT_EQ(Colors32(palette->colors), (List<Color32>{steel, rust}));
    EXPECT_EQ(Colors32(palette->colorsNew), (List<Color32>{gold, moss}));
    EXPECT_EQ(armor->ResolvedSourcePaletteName(), "armor_source");
    // There is one colour set, so 0 is the only valid index; the values on either side of it give
    // an empty reference.
    EXPECT_FALSE(armor->GetColorReplacePalette(1));
    EXPECT_FALSE(armor->GetColorReplacePalette(-1));
}

TEST_F(Customization, OnlyTheListedPartsOfALookTakeThePalette) {
    const auto animation = Spawn("PlayerAnimation: {}")->GetComponent<PlayerAnimation>();
    const auto look = New<SkinPresetHM2>();
    look->body = New<SkinPresetPartHM2>();
    look->arms = New<SkinPresetPartHM2>();
    look->hairstyle = New<SkinPresetPartHM2>();
    const Ref<Texture> palette = Strip("cloth", {Color32{1, 2, 3}});

    // Hair in the list stands for the look's hairstyle. Beard is listed too although the test
    // gives this look no beard, and the call has to cope with that.
    animation->ApplyPlayerColors(
        palette, {CustomizablePartType::Body, CustomizablePartType::Hair, CustomizablePartType::Beard}, look);

    EXPECT_EQ(look->body->palette, palette);
    EXPECT_EQ(look->hairstyle->palette, palette);
    EXPECT_FALSE(look->arms->palette);
    // A part type outside the handled values throws instead of being skipped.
    EXPECT_THROW(animation->ApplyPlayerColors(palette, {CustomizablePartType(9)}, look), std::invalid_argument);
}

}  // namespace
}  // namespace hollowmere
