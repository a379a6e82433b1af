/*
 * Opens the character window on its main page and checks what it shows of the player's state: a
 * talent value that follows the tool belt, and a named header over each inventory grid. Both tests
 * build the window's data from the current save, let frames pass, then read the labels from the
 * scene by path, so renaming an object in the page's hierarchy breaks them.
 */
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/TextLabel.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/localization/MireLoc.h"
#include "game/player/PlayerData.h"
#include "game/progression/Progression.h"
#include "game/saves/GameSave.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "game/ui/hud/UILoadingOverlay.h"
#include "game/ui/windows/character/CharacterWindow.h"
#include "game/ui/windows/inventory/InventoryHeaderWidget.h"
#include "game/ui/windows/inventory/InventoryWidget.h"
#include "support/game/GamePlayTest.h"

namespace hollowmere {
namespace {

class CharacterMainPagePlayTest : public GamePlayTest {
protected:
    void SetUp() override {
        GamePlayTest::SetUp();
        StartNewGame();
        MireUI::Get<UIFade>()->FadeOutInstant(FadeFlag::All);
        RunUntil([] { return !MireUI::Get<UILoadingOverlay>()->GetSceneObject()->IsActiveSelf(); });
    }

    // Returns the number as the label's text, so callers convert it. The row must be on screen,
    // because the found object is used without a check.
    static std::string Mastery(const std::string& badge) {
        return FindShown("Mastery/Row/" + badge + "/Value")->GetComponent<TextLabel>()->Text();
    }
};

TEST_F(CharacterMainPagePlayTest, PuttingAToolOnTheBeltRaisesItsTalentInTheMasteryRow) {
    MireUI::GetWindow<CharacterWindow>()->Open(New<CharacterWindowData>(Progression::Save(), CharPage::Main));
    Step();
    const std::string before = Mastery("Red");
    EXPECT_EQ(FindShown("Mastery/Row/Red/Icon")->GetComponent<TextLabel>()->Text(), "<sprite name=\"talent_red\">");

    // The pickaxe is added while the window is already open, so the row has to refresh by itself
    // within the next frame.
    Progression::Player()->toolBeltInventory->AddItemToInventory(New<Item>("pickaxe"));
    Step();
    // Measured against the value read before, not a fixed number: if the row showed 2, it must now
    // show 3.
    EXPECT_EQ(std::stoi(Mastery("Red")), std::stoi(before) + 1) << "a pickaxe serves grit";
    EXPECT_FALSE(FindShown("PerksFooter")) << "the player has no perks yet";
    Screenshot("character-main-page");
}

// As in the chest window, each grid of the pockets and of the zone's stores is named above it, beside its icon.
TEST_F(CharacterMainPagePlayTest, EachGridOfThePocketsAndTheZonesStoresIsNamed) {
    // The player has to stand in the yard before the window opens, as the page also lists the
    // stores of the zone he is in.
    PlacePlayerInTheYard();
    RunFor(0.5f);
    MireUI::GetWindow<CharacterWindow>()->Open(New<CharacterWindowData>(Progression::Save(), CharPage::Main));
    Step(2);
    const Ref<SceneObject> page = FindShown("char_page_main/Inventories");
    ASSERT_TRUE(page);
    const List<Ref<InventoryWidget>> grids = page->GetComponentsInChildren<InventoryWidget>();
    ASSERT_GE(grids.Count(), 2) << "the pockets and a store of the yard";
    for (const Ref<InventoryWidget>& grid : grids) {
        const Ref<Inventory> shown = grid->ShownInventory();
        ASSERT_TRUE(shown);
        const Ref<Transform> header = grid->GetInventoryHeaderWidget()->GetTransform();
        const Ref<Transform> title = header->Find("Title");
        ASSERT_TRUE(title && title->GetSceneObject()->IsActiveSelf()) << shown->ViewId() << " is named";
        // The expected title is looked up from the inventory's view id in the current language, so
        // the check holds whatever the translation says.
        EXPECT_EQ(header->Find("Title/Label")->GetComponent<TextLabel>()->Text(), MireLoc::L(shown->ViewId()));
        EXPECT_TRUE(header->Find("Icon")->GetSceneObject()->IsActiveSelf()) << shown->ViewId();
    }
    Screenshot("character-main-page-named-grids");
}

}  // namespace
}  // namespace hollowmere
