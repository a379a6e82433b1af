/*
 * Checks how the player looks and sounds after changes of armour, hair, colours and state, by
 * reading the renderers under the player's view. A sprite's name tells which skin and frame a part
 * shows, and the palette in its property block tells which colour stands in for a drawn one.
 * Customization tests edit a copy of the player's record and then apply it, most of them through
 * the record itself. Sprites are read after the game has run a little, while some colours are read
 * straight after applying.
 */
#include "engine/render/ShaderValues.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "game/audio/MireAudio.h"
#include "game/audio/SoundController.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/ItemType.h"
#include "game/fights/agents/AttackComponent.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/player/PlayerAnimation.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerPhysicalBody.h"
#include "game/player/PlayerView.h"
#include "game/player/customization/PlayerCustomizationData.h"
#include "game/player/customization/PlayerSkinHelper.h"
#include "game/player/customization/SkinPresetHM2.h"
#include "game/rendering/animation/AnimationComponent.h"
#include "game/saves/SaveSlotData.h"
#include "game/saves/SaveSystem.h"
#include "game/town/SermonResultData.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "support/game/GamePlayTest.h"
#include "support/game/SaveAsOnWaking.h"

namespace hollowmere {
namespace {

class PlayerLooksTest : public GamePlayTest {
protected:
    void SetUp() override {
        GamePlayTest::SetUp();
        StartNewGame();
        MireUI::Get<UIFade>()->FadeOutInstant(FadeFlag::FlowScript);
        player = MainGame::GetPlayerController();
        RunFor(0.2f);
    }

    // Gives an empty name for a part that has no sprite or is switched off, so a check of the
    // name's beginning fails plainly. The part has to be a child of the view, since the result of
    // Find is used as it is.
    std::string ShownSprite(std::string_view part) const {
        const Ref<Transform> renderer = player->View()->GetTransform()->Find(part);
        const Ref<SpriteRenderer> sprite = renderer->GetComponent<SpriteRenderer>();
        return sprite->sprite && sprite->IsEnabled() ? sprite->sprite->Name() : "";
    }

    Ref<SpriteRenderer> Renderer(std::string_view part) const {
        return player->View()->GetTransform()->Find(part)->GetComponent<SpriteRenderer>();
    }

    // What a part shows in place of a colour that its frames are drawn in; the drawn colour when nothing replaces it.
    Color32 ShownInPlaceOf(std::string_view part, Color32 drawn) const {
        ShaderValues& values = Renderer(part)->PropertyBlock();
        const Ref<Texture> palette = values.GetTexture("_Palette");
        // Without the keyword or without a palette the frames appear as they are drawn.
        if (!values.IsKeywordEnabled("USE_PALETTE_COLOR_REPLACE") || !palette) return drawn;
        for (int x = 0; x < palette->Width(); x++) {
            // Row 2 of the palette holds the drawn colours and row 0 their replacements in the
            // same column. With black hair, RUST is found in row 2 and the SLATE above or below it
            // in row 0 is returned. The match is exact, and the first column that fits wins.
            if (palette->GetPixel(x, 2) == drawn) return palette->GetPixel(x, 0);
        }
        // A colour that the palette does not list is not replaced.
        return drawn;
    }

    // Saves the running game, leaves it for the menu, then loads the last slot and continues from
    // it, so that what is checked afterwards has passed through the save.
    void ContinueFromTheLastSave() {
        SaveAsOnWaking(MainGame::Instance()->saveSlotData, MainGame::Instance()->gameSave);
        ReturnToMenu();
        const Ref<SaveSlotData> slot = SaveSystem::GetLastSaveSlot();
        Ref<GameSave> loaded;
        SaveSystem::Load(slot, {Unowned, [&loaded](Ref<GameSave> save) { loaded = save; }});
        // The callback must have delivered the save by the time Load returns, as no step of the
        // game runs before this check.
        ASSERT_TRUE(loaded);
        ContinueGame(slot, loaded);
        MireUI::Get<UIFade>()->FadeOutInstant(FadeFlag::FlowScript);
        // The controller from SetUp belongs to the game that was left, so it is fetched again for
        // the checks that follow.
        player = MainGame::GetPlayerController();
        RunFor(0.2f);
    }

    // The colours that the frames are drawn in, and some that the palettes put in their place.
    static constexpr Color32 RUST{0xa3, 0x41, 0x2f};   // the hair and the armour's tabard
    static constexpr Color32 TEAL{0x4f, 0x85, 0x94};   // the coat
    // A colour may stand on either side of a palette: SLATE is drawn on the trousers but replaces
    // RUST in black hair, and RUST itself replaces TEAL in the red coat. A check therefore needs
    // both the part and the drawn colour.
    static constexpr Color32 SLATE{0x4b, 0x46, 0x53};  // the trousers, and the middle of black hair
    // Used only as a replacement: for RUST in the blue tabard and for SLATE in the navy trousers.
    static constexpr Color32 DEEP_WATER{0x36, 0x56, 0x72};
    static constexpr Vector3 OPEN_GROUND{0, 0, -2.5f};  // in the yard, in front of the kitchen range

    Ref<PlayerController> player;
};

TEST_F(PlayerLooksTest, ANewGameWearsTheStandardPartsAndTheArmourLookSwapsBodyAndArms) {
    EXPECT_TRUE(PlayerSkinHelper::CurrentPreset()->isPlayerPreset);
    EXPECT_TRUE(ShownSprite("bdy").starts_with("9003_bdy_")) << ShownSprite("bdy");
    EXPECT_TRUE(ShownSprite("hrs").starts_with("9002_hrs_")) << ShownSprite("hrs");

    // The colour index counts from 0, so 1 is the second colour, and the last argument leaves the
    // helmet off.
    player->SetArmorView(true, 1, false);
    RunFor(0.1f);
    EXPECT_EQ(ShownInPlaceOf("bdy", RUST), DEEP_WATER) << "the second armour colour is blue";
    EXPECT_TRUE(ShownSprite("bdy").starts_with("9019_bdy_")) << ShownSprite("bdy");
    EXPECT_TRUE(ShownSprite("arm").starts_with("9019_arm_")) << ShownSprite("arm");
    EXPECT_TRUE(ShownSprite("hrs").starts_with("9002_hrs_")) << "without the helmet the hair stays";
    EXPECT_FALSE(player->IsWeaponAttackAllowed()) << "out of a fight the look without helmet is only for show";
    Screenshot("player_armor");

    player->SetArmorView(false);
    RunFor(0.1f);
    EXPECT_TRUE(ShownSprite("bdy").starts_with("9003_bdy_")) << ShownSprite("bdy");
    // ShownInPlaceOf returns the colour it was asked about when nothing replaces it, so TEAL for
    // TEAL means a coat as drawn.
    EXPECT_EQ(ShownInPlaceOf("bdy", TEAL), TEAL) << "out of the armour the coat is the player's own again";
    EXPECT_TRUE(player->IsWeaponAttackAllowed());
}

// In armour the keeper's arms are drawn by the one layer of what he holds: bare hands or a sword under the helmet,
// or the look without a helmet whatever he holds.
TEST_F(PlayerLooksTest, InArmourOnlyTheLayerOfWhatTheKeeperHoldsIsRaised) {
    using Layers = AnimationComponent::Layers;
    const Ref<PlayerAnimation> animation = player->View()->GetPlayerAnimation();
    // Collects each armour layer with any weight, in the order of this list. Comparing whole lists
    // makes a test fail also when a second layer stays raised beside the right one.
    const auto raised = [&] {
        List<Layers> layers;
        for (const Layers layer : {Layers::Armor, Layers::ArmorWithSword, Layers::ArmorWithPike, Layers::ArmorWithBow,
                                   Layers::ArmorNoHelmet}) {
            if (animation->GetLayerWeight(static_cast<int>(layer)) > 0) layers.Add(layer);
        }
        return layers;
    };
    player->SetArmorView(true, 1, true);
    RunFor(0.1f);
    EXPECT_EQ(raised(), List<Layers>{Layers::Armor});
    player->GetAttackComponent()->EquipWeapon(ItemType::Sword);
    RunFor(0.1f);
    EXPECT_EQ(raised(), List<Layers>{Layers::ArmorWithSword});
    // The sword is still in his hand: taking off the helmet is enough to lower the sword's layer
    // and raise this one.
    player->SetArmorView(true, 1, false);
    RunFor(0.1f);
    EXPECT_EQ(raised(), List<Layers>{Layers::ArmorNoHelmet});
}

TEST_F(PlayerLooksTest, ChangedHairAndColoursAreStillThereAfterSavingAndContinuing) {
    EXPECT_EQ(ShownInPlaceOf("hrs", RUST), RUST) << "a new game wears the colours the frames are drawn in";
    EXPECT_EQ(ShownInPlaceOf("bdy", TEAL), TEAL);
    PlacePlayer("RuinedTemple", OPEN_GROUND, "outdoor");
    RunFor(0.2f);
    Screenshot("player_colors_drawn");

    // Edited as a copy, so the player's own record changes only when the customization is applied.
    const Ref<PlayerCustomizationData> edited = PlayerCustomizationData::Copy(player->GetPlayerData()->customization);
    edited->SetColorCustomizationIndexForType(PlayerColorCustomizationType::Hed, 1);   // black
    edited->SetColorCustomizationIndexForType(PlayerColorCustomizationType::Bdy1, 2);  // red
    edited->SetColorCustomizationIndexForType(PlayerColorCustomizationType::Bdy3, 3);  // navy
    player->GetPlayerData()->ApplyCustomization(edited);
    RunFor(0.1f);
    // Three settings reach five places: Hed colours hair and beard, Bdy1 coat and sleeves, Bdy3
    // the trousers. The values are kept in locals to be compared with the continued game.
    const Color32 hair = ShownInPlaceOf("hrs", RUST);
    const Color32 beard = ShownInPlaceOf("brd", RUST);
    const Color32 coat = ShownInPlaceOf("bdy", TEAL);
    const Color32 sleeves = ShownInPlaceOf("arm", TEAL);
    const Color32 trousers = ShownInPlaceOf("bdy", SLATE);
    EXPECT_EQ(hair, SLATE);
    EXPECT_EQ(beard, hair) << "the beard has the hair's colour";
    EXPECT_EQ(coat, RUST);
    EXPECT_EQ(sleeves, coat);
    EXPECT_EQ(trousers, DEEP_WATER);
    Screenshot("player_colors_changed");

    ContinueFromTheLastSave();
    // The same spot as before saving, so that the pictures can be compared.
    PlacePlayer("RuinedTemple", OPEN_GROUND, "outdoor");
    RunFor(0.2f);
    Screenshot("player_colors_continued");
    EXPECT_EQ(ShownInPlaceOf("hrs", RUST), hair);
    EXPECT_EQ(ShownInPlaceOf("brd", RUST), beard);
    EXPECT_EQ(ShownInPlaceOf("bdy", TEAL), coat);
    EXPECT_EQ(ShownInPlaceOf("arm", TEAL), sleeves);
    EXPECT_EQ(ShownInPlaceOf("bdy", SLATE), trousers);
    // The shown colours could be right by the palette alone; this checks that the chosen index
    // came back in the record too.
    EXPECT_EQ(
        player->GetPlayerData()->customization->GetColorCustomizationIndexByType(PlayerColorCustomizationType::Hed), 1);
}

TEST_F(PlayerLooksTest, APartThatIsNotThereKeepsTheLookThatThePlayerHad) {
    // Announced before the skin is applied, since applying it is what logs the error.
    log.ExpectError("Couldn't load skin preset part: hrs_0404");
    const Ref<PlayerCustomizationData> edited = PlayerCustomizationData::Copy(player->GetPlayerData()->customization);
    for (int index = 0; index < edited->customizationPartsData.Count(); index++) {
        if (edited->customizationPartsData[index].type == CustomizablePartType::Hair)
            edited->customizationPartsData[index].id = "hrs_0404";
    }
    // Goes straight to the skin helper, which has to cope with an id that has no part behind it.
    // The standard hair from the start of the game must still be there afterwards.
    PlayerSkinHelper::ApplySkin(edited);
    RunFor(0.1f);
    EXPECT_TRUE(ShownSprite("hrs").starts_with("9002_hrs_")) << ShownSprite("hrs");
}

TEST_F(PlayerLooksTest, WornArmourTakesTheTabardColourOfItsIdAndDefendsByItsQuality) {
    player->GetPlayerData()->inventory->AddItemToInventory(New<Item>("militia_armor_1"));
    // No colour is passed, so the item decides it: militia_armor_1 gives the same blue as colour
    // index 1 does in the other tests. The call also moves the armour from the bag to the equipped
    // items.
    player->SetArmorView(true);
    RunFor(0.1f);
    const Ref<PlayerData> record = player->GetPlayerData();
    EXPECT_EQ(record->EquippedItemOfType(ItemType::BodyArmor)->id, "militia_armor_1");
    EXPECT_TRUE(record->inventory->GetItemByType(ItemType::BodyArmor)->IsEmpty()) << "it left the bag";
    EXPECT_EQ(ShownInPlaceOf("bdy", RUST), DEEP_WATER) << "the blue tabard";
    EXPECT_EQ(player->PhysicalBody()->ArmorValue(), 2);
    PlacePlayer("RuinedTemple", OPEN_GROUND, "outdoor");
    RunFor(0.2f);
    Screenshot("player_armor_blue");
}

TEST_F(PlayerLooksTest, UnderTheHelmetTheHairKeepsThePlayersOwnColour) {
    const Ref<PlayerCustomizationData> edited = PlayerCustomizationData::Copy(player->GetPlayerData()->customization);
    edited->SetColorCustomizationIndexForType(PlayerColorCustomizationType::Hed, 1);  // black
    player->GetPlayerData()->ApplyCustomization(edited);
    player->SetArmorView(true, 1, true);
    RunFor(0.1f);
    EXPECT_TRUE(ShownSprite("bdy").starts_with("9019_bdy_")) << ShownSprite("bdy");
    // Hair and tabard are both drawn in RUST, yet each part has its own palette: the hair turns
    // black by the player's choice, the body blue by the armour's colour.
    EXPECT_EQ(ShownInPlaceOf("hrs", RUST), SLATE);
    EXPECT_EQ(ShownInPlaceOf("bdy", RUST), DEEP_WATER);
}

// The hair chosen at the mirror, without the hat, stays under the armour that the keeper wears in a fight: the armour
// has no helmet of its own to put in its place.
TEST_F(PlayerLooksTest, TheArmourOfAFightKeepsTheHairChosenAtTheMirror) {
    const Ref<PlayerCustomizationData> edited = PlayerCustomizationData::Copy(player->GetPlayerData()->customization);
    for (int index = 0; index < edited->customizationPartsData.Count(); index++) {
        if (edited->customizationPartsData[index].type == CustomizablePartType::Hair)
            edited->customizationPartsData[index].id = "hrs_9004";
    }
    player->GetPlayerData()->ApplyCustomization(edited);
    RunFor(0.1f);
    // The checks below mean nothing unless the chosen hair is really shown before the armour goes
    // on.
    ASSERT_TRUE(ShownSprite("hrs").starts_with("9004_hrs_")) << ShownSprite("hrs");

    for (const bool withHelmet : {true, false}) {
        player->SetArmorView(true, std::nullopt, withHelmet);
        RunFor(0.1f);
        EXPECT_TRUE(ShownSprite("bdy").starts_with("9019_bdy_")) << ShownSprite("bdy");
        EXPECT_TRUE(ShownSprite("hrs").starts_with("9004_hrs_")) << "no hat comes back: " << ShownSprite("hrs");
        // Taken off in each pass, so that the second one also starts from the player's own clothes
        // and the way back is checked for both looks.
        player->SetArmorView(false);
        RunFor(0.1f);
        EXPECT_TRUE(ShownSprite("hrs").starts_with("9004_hrs_")) << ShownSprite("hrs");
    }
}

// An older record may point past the palettes that a slot has now: it wears the slot's first one.
TEST_F(PlayerLooksTest, AColourBeyondTheSlotsPalettesFallsBackOnItsFirst) {
    const Ref<PlayerCustomizationData> edited = PlayerCustomizationData::Copy(player->GetPlayerData()->customization);
    edited->SetColorCustomizationIndexForType(PlayerColorCustomizationType::Hed, 1);
    player->GetPlayerData()->ApplyCustomization(edited);
    // The hair must first show another palette. Otherwise RUST at the end could simply be the look
    // of the new game that was never changed. No run is needed in between, as applying sets the
    // colours at once.
    ASSERT_EQ(ShownInPlaceOf("hrs", RUST), SLATE);

    edited->SetColorCustomizationIndexForType(PlayerColorCustomizationType::Hed, 99);
    player->GetPlayerData()->ApplyCustomization(edited);
    // The first palette leaves the hair as drawn, so falling back from 99 to index 0 shows RUST
    // again.
    EXPECT_EQ(ShownInPlaceOf("hrs", RUST), RUST);
}

// Unlocks belong to one game: the standard record that every new game starts from stays as it was shipped.
TEST_F(PlayerLooksTest, UnlocksOfOneNewGameAreNotThereInTheNext) {
    const Ref<PlayerCustomizationData> first = player->GetPlayerData()->customization;
    // The game must hold a record of its own; if it were the standard one, the unlock below would
    // write into what the next game starts from.
    EXPECT_NE(first, PlayerSkinHelper::PlayerStandardCustomizationData());
    // Asserted, because a part that was never unlocked would also be missing from the next game
    // and prove nothing.
    ASSERT_TRUE(first->UnlockCustomizationPart("bdy_9005", CustomizablePartType::Body));

    ReturnToMenu();
    StartNewGame();
    // Asked of the running game, since `player` still refers to the controller of the one before.
    const Ref<PlayerCustomizationData> second = MainGame::GetPlayerData()->customization;
    EXPECT_NE(second, first);
    EXPECT_FALSE(second->GetUnlockedPartIds(CustomizablePartType::Body).Contains("bdy_9005"));
    EXPECT_FALSE(PlayerSkinHelper::PlayerStandardCustomizationData()
                     ->GetUnlockedPartIds(CustomizablePartType::Body)
                     .Contains("bdy_9005"));
}

TEST_F(PlayerLooksTest, TheSermonIconSoundsOfTheOutcomeAndHidesOnceItsEndingHasPlayed) {
    const Ref<SceneObject> sermon = player->View()->GetTransform()->Find("Sermon")->GetSceneObject();
    // Looks only at sources that are active now, so it has to be asked while the sound is still
    // playing.
    const auto heard = [](std::string_view id) {
        return MireAudio::Instance()->ActiveSources().Any(
            [id](const Ref<SoundController>& sound) { return sound->id == id; });
    };
    const Ref<SermonResultData> result = New<SermonResultData>();
    result->success = true;
    // The result is set before the container is shown, because showing it takes no outcome as an
    // argument and yet sounds of one.
    player->GetPlayerData()->currentSermon = result;
    PlacePlayer("RuinedTemple", OPEN_GROUND, "outdoor");

    player->View()->SetSermonIcon(Sprite::Find("cross"));
    player->View()->SetSermonContainerActive(true);
    RunFor(0.3f);
    EXPECT_TRUE(sermon->IsActiveInHierarchy());
    EXPECT_EQ(sermon->GetTransform()->Find("Icon")->GetComponent<SpriteRenderer>()->sprite, Sprite::Find("cross"));
    EXPECT_TRUE(heard("sermon_success"));
    Screenshot("player_sermon_icon");

    // A counter instead of a flag, so that a second call would show. The half second after the
    // icon has gone gives such a call time to come.
    int finished = 0;
    player->View()->FinishSermon(true, {Unowned, [&finished] { ++finished; }});
    RunFor(0.3f);
    EXPECT_TRUE(sermon->IsActiveInHierarchy()) << "the ending plays first";
    RunUntil([&] { return finished > 0; }, 3);
    EXPECT_FALSE(sermon->IsActiveInHierarchy());
    RunFor(0.5f);
    EXPECT_EQ(finished, 1);

    // The player's record holds this same object, so changing it here is enough for the next
    // showing to sound of failure.
    result->success = false;
    player->View()->SetSermonContainerActive(true);
    RunFor(0.1f);
    EXPECT_TRUE(heard("sermon_fail"));
}

// Blinking shows the standing head's shut-eyed frame now and then, and never while any reason holds it back.
TEST_F(PlayerLooksTest, TheEyesBlinkWhileTheKeeperStandsAndStopAtOnceWhenTheControlIsTaken) {
    constexpr int EYES_LAYER = 17;
    const Ref<PlayerAnimation> animation = player->View()->GetPlayerAnimation();
    // The frame with shut eyes is the one whose name ends in _04.
    const auto eyesShut = [this] { return ShownSprite("hed").ends_with("_04"); };
    PlacePlayer("RuinedTemple", OPEN_GROUND, "outdoor");
    RunUntil(eyesShut, 10);
    Screenshot("player_blinks");
    // Waits until the layer is fully raised. Its weight might otherwise be 0 already, and the
    // check after taking the control would pass without anything having been lowered.
    RunUntil([&] { return animation->GetLayerWeight(EYES_LAYER) > 0.99f; }, 10);

    player->SetControlTakenType(TakenControlType::ByUI, false);
    // Read with no step in between, so the weight must drop within the call itself and not fade
    // out over later frames.
    EXPECT_EQ(animation->GetLayerWeight(EYES_LAYER), 0) << "at once";
    bool blinked = false;
    // Looks at each of 480 steps, as a blink is short and could fall between two sparser checks.
    // One shut-eyed frame is enough to set the flag for good.
    for (int frame = 0; frame < 8 * 60; frame++) {
        Step();
        blinked |= eyesShut();
    }
    EXPECT_FALSE(blinked);

    // Gives the control back and waits for another blink, so that holding it back is shown to be
    // temporary.
    player->SetControlTakenType(TakenControlType::ByUI, true);
    RunUntil(eyesShut, 10);
}

}  // namespace
}  // namespace hollowmere
