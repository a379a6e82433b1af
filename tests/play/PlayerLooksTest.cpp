#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerAnimation.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerView.h"
#include "game/player/customization/PlayerCustomizationData.h"
#include "game/player/customization/PlayerSkinHelper.h"
#include "game/player/customization/SkinPresetHM2.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "support/game/GamePlayTest.h"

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

    std::string ShownSprite(std::string_view part) const {
        const Ref<Transform> renderer = player->View()->GetTransform()->Find(part);
        const Ref<SpriteRenderer> sprite = renderer->GetComponent<SpriteRenderer>();
        return sprite->sprite && sprite->IsEnabled() ? sprite->sprite->Name() : "";
    }

    Ref<PlayerController> player;
};

TEST_F(PlayerLooksTest, ANewGameWearsTheStandardPartsAndTheArmourLookSwapsBodyAndArms) {
    EXPECT_TRUE(PlayerSkinHelper::CurrentPreset()->isPlayerPreset);
    EXPECT_TRUE(ShownSprite("bdy").starts_with("9003_bdy_")) << ShownSprite("bdy");
    EXPECT_TRUE(ShownSprite("hrs").starts_with("9002_hrs_")) << ShownSprite("hrs");

    player->SetArmorView(true, 0, false);
    RunFor(0.1f);
    EXPECT_TRUE(ShownSprite("bdy").starts_with("9019_bdy_")) << ShownSprite("bdy");
    EXPECT_TRUE(ShownSprite("arm").starts_with("9019_arm_")) << ShownSprite("arm");
    EXPECT_TRUE(ShownSprite("hrs").starts_with("9002_hrs_")) << "without the helmet the hair stays";
    EXPECT_FALSE(player->IsWeaponAttackAllowed()) << "out of a fight the look without helmet is only for show";
    Screenshot("player_armor");

    player->SetArmorView(false);
    RunFor(0.1f);
    EXPECT_TRUE(ShownSprite("bdy").starts_with("9003_bdy_")) << ShownSprite("bdy");
    EXPECT_TRUE(player->IsWeaponAttackAllowed());
}

TEST_F(PlayerLooksTest, APartThatIsNotThereKeepsTheLookThatThePlayerHad) {
    log.ExpectError("Couldn't load skin preset part: hrs_0404");
    const Ref<PlayerCustomizationData> edited = PlayerCustomizationData::Copy(player->GetPlayerData()->customization);
    for (int index = 0; index < edited->customizationPartsData.Count(); index++) {
        if (edited->customizationPartsData[index].type == CustomizablePartType::Hair)
            edited->customizationPartsData[index].id = "hrs_0404";
    }
    PlayerSkinHelper::ApplySkin(edited);
    RunFor(0.1f);
    EXPECT_TRUE(ShownSprite("hrs").starts_with("9002_hrs_")) << ShownSprite("hrs");
}

}  // namespace
}  // namespace hollowmere
