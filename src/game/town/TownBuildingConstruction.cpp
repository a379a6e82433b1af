/*
 * Pays for a town building and raises it while the screen is dark. TryBuild makes its checks up
 * front, then passes the work along a chain of callbacks: the fade in runs BuildBehindFade, a
 * timer runs FadeBack, and the fade out ends the sequence. The player's control is taken before
 * the first fade and given back at the last step, so a change that breaks the chain leaves the
 * player without control.
 */
#include "game/town/TownBuildingConstruction.h"

#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftParamsData.h"
#include "game/definitions/TownBuildingDef.h"
#include "game/foundation/MireTimer.h"
#include "game/gameflow/MainGame.h"
#include "game/items/MultiInventory.h"
#include "game/items/NeedItemData.h"
#include "game/player/PlayerController.h"
#include "game/town/TownSystem.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "game/ui/windows/stations/UITownBuildingWindow.h"
#include "game/world/data/WgoData.h"

namespace hollowmere {
namespace {

// Made anew for each call. It needs player data, which TryBuild has checked before the first use.
Ref<MultiInventory> PlayerStock() { return New<MultiInventory>(MainGame::GetPlayerData(), true); }

void SetPlayerControl(bool enabled) {
    if (const Ref<PlayerController> player = MainGame::GetPlayerController())
        player->SetControlTakenType(TakenControlType::ByFlow, enabled);
}

void CloseWindow() {
    const Ref<UITownBuildingWindow> window = MireUI::GetWindow<UITownBuildingWindow>();
    if (window && window->IsShown()) window->Close();
}

}  // namespace

// The craft id is the prefix followed by the building's id, and the params and the element both
// carry it. Neither argument is checked here, so `building` must not be null.
Ref<CraftElement> TownBuildingConstruction::MakeCraftElement(const Ref<TownBuildingDef>& building,
                                                             const Ref<WgoData>& place) {
    const std::string craftId = std::string(TownSystem::TOWN_BUILDING_CRAFT_PREFIX) + building->id;
    const Ref<CraftParamsData> params =
        New<CraftParamsData>(craftId, place, CraftParamsData::CraftParamsType::Common, -1);
    return New<CraftElement>(craftId, 1, params);
}

bool TownBuildingConstruction::TryBuild(Ref<WgoData> place, Ref<TownBuildingDef> building,
                                        List<Ref<NeedItemData>> needs, Callback<> onBuilt) {
    if (!place || !building || !MainGame::GetPlayerData()) return false;
    if (!PlayerStock()->HasItemsById(needs, 1)) return false;
    // Checked before anything is taken: a tiered place whose layouts are all built has no room left.
    if (!TownSystem::HasLayoutForNextTier(place)) {
        Log::Warning("Town building [" + building->id + "]: every tier of [" + place->id + "] is built already");
        return false;
    }
    CloseWindow();
    SetPlayerControl(false);
    // The callback runs after TryBuild has returned, so it holds its own copies of the arguments.
    const Callback<> build{Unowned,
                           [place, building, needs, onBuilt] { BuildBehindFade(place, building, needs, onBuilt); }};
    const Ref<UIFade> fade = MireUI::Get<UIFade>();
    if (fade) {
        fade->FadeIn(FADE_SECONDS, build);
    } else {
        // With no fade to wait for, the build happens inside this call, and `onBuilt` has run
        // before TryBuild answers.
        build();
    }
    return true;
}

void TownBuildingConstruction::BuildBehindFade(Ref<WgoData> place, Ref<TownBuildingDef> building,
                                               List<Ref<NeedItemData>> needs, Callback<> onBuilt) {
    const Ref<CraftElement> element = MakeCraftElement(building, place);
    PlayerStock()->RemoveItems(needs, 1);
    if (const Ref<CraftComponent> crafts = place->GetCraftComponent()) {
        crafts->SetLastStartedCraftWithRequirements(element);
        crafts->ProcessInstantCraft(place, element);
    }
    // The window may have been opened again during the fade; if it is not shown, this does
    // nothing.
    CloseWindow();
    if (onBuilt) onBuilt();
    // The hold is counted from the build. With a fade the player is without control for about 0.6
    // + 2.5 + 0.6 = 3.7 seconds.
    MireTimer::AddTimer(HOLD_SECONDS, {Unowned, [] { FadeBack(); }});
}

void TownBuildingConstruction::FadeBack() {
    const Ref<UIFade> fade = MireUI::Get<UIFade>();
    if (!fade) {
        // No fade out will come to give the control back, so it is done here.
        SetPlayerControl(true);
        return;
    }
    fade->FadeOut(FADE_SECONDS, {Unowned, [] { SetPlayerControl(true); }});
}

}  // namespace hollowmere
