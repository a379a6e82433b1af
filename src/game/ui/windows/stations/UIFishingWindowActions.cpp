#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "game/crafting/ReservoirInteractionHandler.h"
#include "game/definitions/FishingDef.h"
#include "game/definitions/GameBalance.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/localization/MireLocBase.h"
#include "game/player/PlayerData.h"
#include "game/player/fishing/PlayerFishingComponent.h"
#include "game/rendering/EasySpritesCollection.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/input/ControllerIconLibrary.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/input/MireGameKeyTip.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/windows/stations/UIFishingWindow.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

namespace {

constexpr std::string_view NO_BAIT = ReservoirInteractionHandler::NO_BAIT_ITEM_ID;
constexpr std::string_view TIP_SEPARATOR = "  ";

// The chance of a fish: how it bites at this time of day, how it likes the bait, and how many are left.
float FishingWeight(const Ref<FishingDef>& fishing, const std::string& baitId, const Ref<WgoData>& pond) {
    const float baitValue = fishing->baitMod.GetWithoutSystemsCheck(baitId, 0);
    const float fishLeft = static_cast<float>(pond->GetGameResInt(fishing->fishId));
    return fishing->GetDayTimeMod() * (baitValue * static_cast<float>(fishing->baseWeight)) * fishLeft;
}

}  // namespace

// Stepping through the baits

bool UIFishingWindow::CanSelectNextItem(bool reverse) const {
    if (!IsBaitSelectionVisible() || !data || data->BaitItems().Count() <= 1) return false;
    return reverse ? selectionPointer > 0 : selectionPointer + 1 < data->BaitItems().Count();
}

bool UIFishingWindow::SelectNextItem(bool reverse) {
    if (!IsBaitSelectionVisible()) return false;
    if (!data) {
        Log::Error("[UIFishingWindow]: baitItems is null");
        return false;
    }
    if (!CanSelectNextItem(reverse)) return false;
    selectionPointer += reverse ? -1 : 1;
    Redraw();
    UpdateGamepadDependentStuff();
    return true;
}

GameKeyDelegates UIFishingWindow::GetGameKeyDelegates() {
    GameKeyDelegates keys = MireWindow::GetGameKeyDelegates();
    if (!keys.Contains(GameKey::PrevTab)) keys.Add(GameKey::PrevTab, {this, [this] { return SelectNextItem(true); }});
    if (!keys.Contains(GameKey::NextTab)) keys.Add(GameKey::NextTab, {this, [this] { return SelectNextItem(false); }});
    // The arrows on either side of the bait answer the arrow keys too.
    if (!keys.Contains(GameKey::Left)) keys.Add(GameKey::Left, {this, [this] { return SelectNextItem(true); }});
    if (!keys.Contains(GameKey::Right)) keys.Add(GameKey::Right, {this, [this] { return SelectNextItem(false); }});
    return keys;
}

// Casting

bool UIFishingWindow::OnSubmitBait() {
    const Ref<PlayerFishingComponent> fishing = fishingComponent;
    if (!fishing || IsFishingMiniGameActive() || !HasSelectableBait()) return false;
    const Ref<Wgo> reservoir = data->Reservoir();
    const Ref<WgoData> pond = reservoir ? reservoir->Data() : nullptr;
    if (!pond) return false;
    const Ref<Item> bait = SelectedBait();
    List<Ref<FishingDef>> fishings;
    for (const Ref<FishingDef>& candidate : GameBalance::Me()->fishingDefs.Items()) {
        if (candidate->reservoirId == pond->id) fishings.Add(candidate);
    }
    if (fishings.IsEmpty()) {
        Log::Error("[UIFishingWindow] Can't start fishing. No FishingDef found for [" + pond->id + "] wgoData");
        return false;
    }
    const Ref<FishingDef> chosen = ChooseFishing(fishings, bait->id);
    if (!chosen) {
        Log::Error("[UIFishingWindow] Can't start fishing. Can't choose FishingDef");
        return false;
    }
    if (bait->id != NO_BAIT) MainGame::GetPlayerData()->inventory->RemoveItemById(bait->id, 1);
    if (baitSelection) baitSelection->SetActive(false);
    fishing->RunMiniGame(chosen, pond, data->FishingRodDef());
    return true;
}

// The first fish whose running sum of weights reaches a uniform draw over their total; with every weight 0 the
// draw is 0 and the first fish is taken.
Ref<FishingDef> UIFishingWindow::ChooseFishing(const List<Ref<FishingDef>>& fishings, const std::string& baitId) const {
    const Ref<WgoData> pond = data->Reservoir()->Data();
    List<float> weights;
    float total = 0;
    for (const Ref<FishingDef>& fishing : fishings.Items()) {
        weights.Add(FishingWeight(fishing, baitId, pond));
        total += weights.Last();
    }
    const float draw = Random::Range(0.0f, total);
    float runningSum = 0;
    for (int index = 0; index < fishings.Count(); ++index) {
        runningSum += weights[index];
        if (runningSum >= draw) return fishings[index];
    }
    return nullptr;
}

// Leaving

bool UIFishingWindow::OnPressedBack() {
    const bool contentShown = contentParent && contentParent->IsActiveSelf();
    if (!contentShown) return false;
    if (const Ref<PlayerFishingComponent> fishing = fishingComponent) fishing->StopActivity(false);
    return true;
}

void UIFishingWindow::InitCloseButton(Ref<MireButton> button) {
    button->onClick.Add(this, &UIFishingWindow::OnCloseButtonPressed);
}

void UIFishingWindow::OnCloseButtonPressed() {
    Close();
    if (const Ref<PlayerFishingComponent> fishing = fishingComponent) fishing->StopActivity(false);
}

// Key hints

// The pictures of the keys that pull and leave stand in the window above the keyboard's foot.
void UIFishingWindow::UpdateGamepadDependentStuff() {
    MireWindow::UpdateGamepadDependentStuff();
    ShowMouseHints(!MireInput::IsGamepadActive() && IsFishingMiniGameActive());
    PrintKeyTips();
    FitFootToItsTips();
}

// The keyboard's foot names the same keys as the pad's. The rod is pulled by the interaction key, which a pad presses
// with its Select button. The bait is stepped by the arrow keys, as the arrows beside it show; Z and X do it too, as
// they turn the pages of other windows.
void UIFishingWindow::PrintKeyTips() {
    if (!mireButtonTips) return;
    List<MireGameKeyTip> tips;
    if (IsFishingMiniGameActive()) {
        tips.Add(MireGameKeyTip{GameKey::Interaction, "btn_pull_rod", true, false});
        tips.Add(MireGameKeyTip{GameKey::Back, "ui_menu_exit", true, false});
    } else {
        // The pad steps the bait with its bumpers, the keyboard with the arrows beside the bait.
        const bool withGamepad = MireInput::IsGamepadActive();
        if (CanSelectNextItem(true))
            tips.Add(MireGameKeyTip::StepLeft(withGamepad ? GameKey::PrevTab : GameKey::Left, "tip_prev"));
        if (CanSelectNextItem(false))
            tips.Add(MireGameKeyTip::StepRight(withGamepad ? GameKey::NextTab : GameKey::Right, "tip_next"));
        tips.Add(MireGameKeyTip::Back(true, false));
    }
    mireButtonTips->Print(tips, std::string(TIP_SEPARATOR));
}

void UIFishingWindow::ShowMouseHints(bool shown) {
    if (!mouseAndKeyboardHints) return;
    mouseAndKeyboardHints->SetActive(shown);
    if (!shown) return;
    ShowKeyHint(hintRodKey, hintRodLabel, GameKey::Interaction, "btn_pull_rod");
    ShowKeyHint(hintExitKey, hintExitLabel, GameKey::Back, "ui_menu_exit");
    UIExtensions::RefreshContentFitter(mouseAndKeyboardHints->GetTransform());
}

// The picture is of the key the player has bound, so it never shows one key beside the name of another. A key that
// has no picture is named in the label instead.
void UIFishingWindow::ShowKeyHint(const Ref<Image>& keyPicture, const Ref<TextLabel>& label, GameKey key,
                                  std::string_view textId) {
    const std::string pictureName = ControllerIconLibrary::GetKeyPictureName(key);
    if (keyPicture) {
        keyPicture->GetSceneObject()->SetActive(!pictureName.empty());
        if (!pictureName.empty()) keyPicture->SetSprite(EasySpritesCollection::Instance()->GetSprite(pictureName));
    }
    if (!label) return;
    label->SetText(pictureName.empty() ? MireGameKeyTip::Get(key, std::string(textId), true, false)
                                       : MireLocBase::L(textId));
}

}  // namespace hollowmere
