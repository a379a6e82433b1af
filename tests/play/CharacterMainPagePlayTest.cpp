#include "engine/scene/SceneObject.h"
#include "engine/ui/text/TextLabel.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/player/PlayerData.h"
#include "game/progression/Progression.h"
#include "game/saves/GameSave.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "game/ui/hud/UILoadingOverlay.h"
#include "game/ui/windows/character/CharacterWindow.h"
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

    static std::string Mastery(const std::string& badge) {
        return FindShown("Mastery/Row/" + badge + "/Value")->GetComponent<TextLabel>()->Text();
    }
};

TEST_F(CharacterMainPagePlayTest, PuttingAToolOnTheBeltRaisesItsTalentInTheMasteryRow) {
    MireUI::GetWindow<CharacterWindow>()->Open(New<CharacterWindowData>(Progression::Save(), CharPage::Main));
    Step();
    const std::string before = Mastery("Red");
    EXPECT_EQ(FindShown("Mastery/Row/Red/Icon")->GetComponent<TextLabel>()->Text(), "<sprite name=\"talent_red\">");

    Progression::Player()->toolBeltInventory->AddItemToInventory(New<Item>("pickaxe"));
    Step();
    EXPECT_EQ(std::stoi(Mastery("Red")), std::stoi(before) + 1) << "a pickaxe serves grit";
    EXPECT_FALSE(FindShown("PerksFooter")) << "the player has no perks yet";
    Screenshot("character-main-page");
}

}  // namespace
}  // namespace hollowmere
