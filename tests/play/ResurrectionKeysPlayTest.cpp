// The resurrection window worked with the keys alone: what it lights as it opens, where the arrows go, what Return
// does there and what its foot names.

#include <gmock/gmock.h>

#include "engine/input/KeyCode.h"
#include "engine/ui/RectTransform.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/localization/MireLoc.h"
#include "game/player/PlayerData.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/input/MireGameKeyTip.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/inventory/UIMultiInventoryWindow.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindow.h"
#include "game/ui/windows/stations/UIResurrectionWindow.h"
#include "game/world/data/WgoData.h"
#include "support/game/PlayLanguage.h"
#include "support/game/ResurrectionPlayTest.h"
#include "support/game/WindowParts.h"

namespace hollowmere {
namespace {

class ResurrectionKeysPlayTest : public ResurrectionPlayTest {
protected:
    // The table with a body on it, the keeper before it with the window opened by his key.
    Ref<UIResurrectionWindow> OpenOverABody() {
        const Ref<Wgo> table = Table();
        if (!table) return nullptr;
        table->Data()->GetInventory()->AddItemToInventory(Corpse());
        return OpenAt(table);
    }

    Ref<UIResurrectionWindow> OpenAt(const Ref<Wgo>& table) {
        if (!StandAt(table)) return nullptr;
        PressInteraction();
        const Ref<UIResurrectionWindow> window = MireUI::GetWindow<UIResurrectionWindow>();
        return window->IsShown() ? window : nullptr;
    }

    static Ref<GamepadNavigationItem> Lit(const Ref<UIResurrectionWindow>& window) {
        const Ref<GamepadNavigationController> navigation = window->GetGamepadNavigationController();
        const Ref<GamepadNavigationItem> lit = navigation->IsEnabled() ? navigation->FocusedItem() : nullptr;
        return lit && lit->IsAvailable() ? lit : nullptr;
    }

    static bool IsLit(const Ref<UIResurrectionWindow>& window, std::string_view pathEnd) {
        const Ref<GamepadNavigationItem> lit = Lit(window);
        return lit && lit->GetSceneObject() == FindShown(pathEnd);
    }

    // The arrows walked round the window as a player tries them, until the control at `pathEnd` is lit.
    bool LightWithTheArrows(const Ref<UIResurrectionWindow>& window, std::string_view pathEnd) {
        static constexpr KeyCode TOUR[] = {KeyCode::LeftArrow,  KeyCode::LeftArrow, KeyCode::LeftArrow,
                                           KeyCode::LeftArrow,  KeyCode::DownArrow, KeyCode::RightArrow,
                                           KeyCode::RightArrow, KeyCode::UpArrow,   KeyCode::RightArrow};
        for (int press = 0; press < 27 && !IsLit(window, pathEnd); ++press) {
            PressKey(TOUR[press % std::size(TOUR)]);
            RunFor(0.1f);
        }
        return IsLit(window, pathEnd);
    }

    static bool FootNames(const Ref<UIResurrectionWindow>& window, GameKey key) {
        const std::optional<List<MireGameKeyTip>>& tips = window->ButtonTips()->CachedTips();
        return tips && tips->Any([key](const MireGameKeyTip& tip) { return tip.key == key; });
    }

    void PressReturn() {
        PressKey(KeyCode::Return);
        RunFor(0.3f);
    }
};

// A body, the fluid and a copper collar to hand: opened by E the window is lit on the empty collar cell, whose
// tooltip says what it takes; Return picks the collar in the picker, and the arrows and Return prepare the body.
TEST_F(ResurrectionKeysPlayTest, OpenedOverABodyItIsLitOnTheCollarAndTheKeysAloneChooseItAndPrepare) {
    MainGame::GetPlayerData()->GetInventory()->AddItemToInventory(New<Item>("embalming_fluid", 1));
    MainGame::GetPlayerData()->GetInventory()->AddItemToInventory(New<Item>("collar_copper", 1));
    const Ref<UIResurrectionWindow> window = OpenOverABody();
    ASSERT_TRUE(window);
    EXPECT_TRUE(IsLit(window, "Zombie/Collar/Cell")) << "lit as it opens, on what is missing";
    EXPECT_TRUE(TooltipSays(MireLoc::L("tt_resur_collar"))) << testing::PrintToString(ShownTooltipTexts());
    EXPECT_TRUE(FootNames(window, GameKey::Select));
    EXPECT_TRUE(FootNames(window, GameKey::ZombieRollName));
    EXPECT_TRUE(FootNames(window, GameKey::Back));
    Screenshot("resurrection-keys-opens-lit-on-the-collar");

    PressReturn();
    const Ref<UIMultiInventoryWindow> picker = MireUI::GetWindow<UIMultiInventoryWindow>();
    ASSERT_TRUE(picker->IsShown()) << "Return on the collar cell opens the picker";
    Screenshot("resurrection-keys-collar-picker");
    PressReturn();
    EXPECT_FALSE(picker->IsShown());
    ASSERT_TRUE(window->IsShownAndTop());
    const Ref<Item> collar = Shown<UIItemCell>("Zombie/Collar/Cell")->DisplayingItem();
    ASSERT_TRUE(collar && !collar->IsEmpty()) << "Return in the picker chose it";
    EXPECT_EQ(collar->id, "collar_copper");

    ASSERT_TRUE(LightWithTheArrows(window, "Content/Prepare"));
    EXPECT_TRUE(FootNames(window, GameKey::Select)) << "Prepare can be pressed now";
    Screenshot("resurrection-keys-prepare-lit");
    const Ref<Wgo> table = ViewOf("resurrection_table_1");
    PressReturn();
    EXPECT_FALSE(window->IsShown());
    EXPECT_EQ(table->Data()->GetGameResInt("resurrection_prepared"), 1) << "Return on Prepare prepared the body";
}

// Lit as the window opens, the empty collar cell's tooltip says at length where collars are got. In either language, at
// the smallest screen as at the usual one, it leaves the zombie's name above it readable.
TEST_F(ResurrectionKeysPlayTest, TheCollarsTooltipLeavesTheZombiesNameReadable) {
    MainGame::GetPlayerData()->GetInventory()->AddItemToInventory(New<Item>("embalming_fluid", 1));
    const Ref<Wgo> table = Table();
    ASSERT_TRUE(table);
    table->Data()->GetInventory()->AddItemToInventory(Corpse());
    for (const PlayLanguage language : {PlayLanguage::English, PlayLanguage::German}) {
        PlayIn(language);
        for (const auto [width, height] : {std::pair{800, 600}, {1280, 720}}) {
            SCOPED_TRACE(Format("{0} {1}x{2}", LanguageIdOf(language), width, height));
            ApplyScreenSize(width, height);
            const Ref<UIResurrectionWindow> window = OpenAt(table);
            ASSERT_TRUE(window);
            RunFor(0.3f);
            ASSERT_TRUE(IsLit(window, "Zombie/Collar/Cell"));
            ASSERT_TRUE(TooltipSays(MireLoc::L("tt_resur_collar"))) << testing::PrintToString(ShownTooltipTexts());
            const Rect bubble = ShownTooltip();
            const Rect name = RectTransform::Of(FindShown("Zombie/Name"))->WorldRect();
            EXPECT_FALSE(bubble.Overlaps(name))
                << "the collar's bubble at " << bubble.ToString() << " covers the name at " << name.ToString();
            Screenshot(Format("resurrection-collar-tooltip-{0}-{1}x{2}", LanguageIdOf(language), width, height));
            PressKey(KeyCode::Escape);
            RunFor(0.3f);
        }
    }
}

// The name's button and the body's Take button are reached by the arrows and pressed by Return.
TEST_F(ResurrectionKeysPlayTest, TheArrowsReachTheNameAndTakeButtonsAndReturnPressesThem) {
    const Ref<UIResurrectionWindow> window = OpenOverABody();
    ASSERT_TRUE(window);
    ASSERT_TRUE(LightWithTheArrows(window, "Zombie/Dice"));
    EXPECT_TRUE(FootNames(window, GameKey::Select));
    const std::string first = NameInTheWindow();
    for (int roll = 0; roll < 5 && NameInTheWindow() == first; ++roll) PressReturn();
    EXPECT_NE(NameInTheWindow(), first) << "Return on the lit button rolls another name";
    EXPECT_TRUE(IsLit(window, "Zombie/Dice")) << "the light stays where it was";

    ASSERT_TRUE(LightWithTheArrows(window, "Corpse/Take"));
    EXPECT_TRUE(FootNames(window, GameKey::Select));
    Screenshot("resurrection-keys-take-lit");
    PressReturn();
    EXPECT_FALSE(window->IsShown());
    EXPECT_TRUE(MainGame::GetPlayerData()->HasOverheadItem()) << "Return on Take the body gave it to the keeper";
}

// An empty table has nothing to press: it opens lit on the greyed Prepare, whose tooltip says what is missing, and
// its foot names neither Return nor the name key, which do nothing there, nor on the greyed collar cell.
TEST_F(ResurrectionKeysPlayTest, AnEmptyTableOpensLitOnPrepareWhichSaysWhatIsMissing) {
    const Ref<Wgo> table = Table();
    ASSERT_TRUE(table);
    const Ref<UIResurrectionWindow> window = OpenAt(table);
    ASSERT_TRUE(window);
    EXPECT_TRUE(IsLit(window, "Content/Prepare"));
    EXPECT_TRUE(TooltipSays(MireLoc::L("ui_resurrection_no_body"))) << testing::PrintToString(ShownTooltipTexts());
    EXPECT_FALSE(FootNames(window, GameKey::Select));
    EXPECT_FALSE(FootNames(window, GameKey::ZombieRollName));
    EXPECT_TRUE(FootNames(window, GameKey::Back));
    Screenshot("resurrection-keys-empty-table");
    PressReturn();
    EXPECT_TRUE(window->IsShownAndTop()) << "nothing to prepare, nothing opens";
    EXPECT_FALSE(MireUI::GetWindow<UIDialogWindow>()->IsShown());

    // The greyed collar cell takes no collar before a body lies there.
    ASSERT_TRUE(LightWithTheArrows(window, "Zombie/Collar/Cell"));
    EXPECT_FALSE(FootNames(window, GameKey::Select));
    PressReturn();
    EXPECT_FALSE(MireUI::GetWindow<UIMultiInventoryWindow>()->IsShown());
    EXPECT_TRUE(window->IsShownAndTop());
    PressKey(KeyCode::Escape);
    RunFor(0.3f);
    EXPECT_FALSE(window->IsShown());
}

}  // namespace
}  // namespace hollowmere
