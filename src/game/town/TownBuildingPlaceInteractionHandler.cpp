/*
 * Lets the player pick a building at a town building place and start its construction. Interact
 * collects the buildings on offer and either opens the window at once or first asks in a bubble;
 * both ways meet in OpenTownBuildingWindow, whose build button leads to OnBuildPressed. From there
 * TownBuildingConstruction checks the price, takes it and builds, and the sound is played through
 * its callback.
 */
#include "game/town/TownBuildingPlaceInteractionHandler.h"

#include "engine/reflect/Reflect.h"
#include "game/audio/MireAudio.h"
#include "game/crafting/CraftComponent.h"
#include "game/definitions/TownBuildingDef.h"
#include "game/diagnostics/RuntimeDevApi.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/NeedItemData.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/progression/AnswerData.h"
#include "game/town/TownBuildingConstruction.h"
#include "game/town/TownBuildingWgoComponent.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/hud/Bubble.h"
#include "game/ui/windows/stations/UITownBuildingWindow.h"
#include "game/world/data/WgoData.h"

namespace hollowmere {
namespace {

constexpr std::string_view REPAIR_SOUND = "town_repair";
constexpr std::string_view EXPLOSION_SOUND = "dynamite_explosion";
constexpr std::string_view BLOWN_UP_REPAIRS[] = {"repair_666", "repair_777"};

// The question is asked only for a lone repair with upgrade requirements, because the bubble has
// one build answer to put the lock on. With two buildings on offer the window opens directly, even
// if one of them is such a repair.
bool NeedsAskingFirst(const List<Ref<TownBuildingDef>>& buildings) {
    return buildings.Count() == 1 && buildings[0]->townBuildingType == TownBuildingType::TownRepair &&
           !buildings[0]->upgradeRequirements.IsEmpty();
}

// A null `lock` leaves `answerData` unset, which is how the leave answer stays free of any
// condition.
Ref<AnswerVisualData> Answer(std::string_view id, Ref<SmartRes> lock) {
    const Ref<AnswerVisualData> answer = New<AnswerVisualData>();
    answer->id = std::string(id);
    if (lock) {
        answer->answerData = New<AnswerData>();
        answer->answerData->AddLockRes(lock);
    }
    return answer;
}

}  // namespace

REFLECT(TownBuildingPlaceInteractionHandler, WGOInteractionHandlerBase) {}

// Requirements are evaluated at the moment of the call, so the lock does not follow later changes.
// A null `def` gives an empty lock, not a null one.
Ref<SmartRes> TownBuildingPlaceInteractionHandler::GetUpgradeRequirementsLockRes(const Ref<TownBuildingDef>& def) {
    const Ref<SmartRes> lock = New<SmartRes>();
    if (!def) return lock;
    for (const ExpressionGameRes& requirement : def->upgradeRequirements)
        lock->gameRes.Add(requirement.name, requirement.expression->EvaluateFloat());
    return lock;
}

// Chosen by the building's id alone. A null `def` matches nothing in the list and gets the
// ordinary repair sound.
std::string_view TownBuildingPlaceInteractionHandler::BuildSoundOf(const Ref<TownBuildingDef>& def) {
    for (std::string_view id : BLOWN_UP_REPAIRS) {
        if (def && def->id == id) return EXPLOSION_SOUND;
    }
    return REPAIR_SOUND;
}

// Only a craft already started on the place hides the interaction; a place without a craft
// component still offers it.
bool TownBuildingPlaceInteractionHandler::HasInteraction(const Ref<PlayerController>&) {
    const Ref<WgoData> place = Data();
    const Ref<CraftComponent> crafts = place ? place->GetCraftComponent() : nullptr;
    return !(crafts && crafts->IsStarted());
}

// What the base class has to say comes first, then the place's own custom hint, and the general
// build hint only when both are absent.
InteractionInfos TownBuildingPlaceInteractionHandler::FormInteractionInfo() {
    InteractionInfos infos = WGOInteractionHandlerBase::FormInteractionInfo();
    if (!infos.IsEmpty()) return infos;
    std::string hint;
    if (!TryGetCustomInteractionStr(hint)) hint = LocalizeHintWithActionIcon(BUILD_ANSWER, GameKey::Interaction);
    infos.Add(InteractionInfo(hint));
    return infos;
}

// An empty list of buildings also goes to the window, since only a list of exactly one can lead to
// the question.
bool TownBuildingPlaceInteractionHandler::Interact(const Ref<PlayerController>& interactor) {
    if (WGOInteractionHandlerBase::Interact(interactor)) return true;
    List<Ref<TownBuildingDef>> buildings = TownBuildingWgoComponent::GetAvailableBuildings(Data());
    if (NeedsAskingFirst(buildings)) {
        AskBeforeRepair(buildings[0]);
    } else {
        OpenTownBuildingWindow(std::move(buildings));
    }
    return true;
}

void TownBuildingPlaceInteractionHandler::AskBeforeRepair(const Ref<TownBuildingDef>& repair) {
    const Ref<PlayerController> player = MainGame::GetPlayerController();
    if (!player) return;
    // Control is held while the bubble is open and given back in `chosen`, whichever answer comes.
    // It returns before the window opens, so the window starts with the player in the normal
    // state.
    player->SetControlTakenType(TakenControlType::ByFlow, false);
    List<Ref<AnswerVisualData>> answers;
    answers.Add(Answer(BUILD_ANSWER, GetUpgradeRequirementsLockRes(repair)));
    answers.Add(Answer(LEAVE_ANSWER, nullptr));
    const Callback<void(std::string)> chosen{
        this, [this, repair](std::string answer) {
            if (const Ref<PlayerController> keeper = MainGame::GetPlayerController())
                keeper->SetControlTakenType(TakenControlType::ByFlow, true);
            // The answer arrives as the id given to Answer, so the comparison must use the same
            // constant.
            if (answer == BUILD_ANSWER) OpenTownBuildingWindow({repair});
        }};
    Bubble::ShowMultiAnswer(answers, player->BubblePoint(), Data(), chosen, {Unowned, [] {}});
}

void TownBuildingPlaceInteractionHandler::OpenTownBuildingWindow(List<Ref<TownBuildingDef>> buildings) {
    const Ref<UITownBuildingWindow> window = MireUI::GetWindow<UITownBuildingWindow>();
    if (!window) return;
    const UITownBuildingWindowData::BuildPressed pressed{this, &TownBuildingPlaceInteractionHandler::OnBuildPressed};
    window->Open(
        New<UITownBuildingWindowData>(AssignedWgo(), MainGame::GetPlayerData(), std::move(buildings), pressed));
}

void TownBuildingPlaceInteractionHandler::OnBuildPressed(Ref<TownBuildingDef> building, List<Ref<NeedItemData>> needs) {
    // The developer switches are asked in this order: the give switch counts only while the free
    // one is held. With both, the needs go into the bag and nothing is built; with the free one
    // alone, the list is emptied and the building costs nothing.
    if (RuntimeDevApi::FreeCraftHeld()) {
        if (RuntimeDevApi::GiveNeedsHeld()) {
            const Ref<Inventory> bag = MainGame::GetPlayerData()->GetInventory();
            for (const Ref<NeedItemData>& need : needs) bag->AddItemToInventory(New<Item>(need->id, need->GetCount()));
            return;
        }
        needs.Clear();
    }
    // The sound is settled now and kept as an own string, because the callback plays it later,
    // behind the fade. It captures nothing of this handler and so does not depend on the handler
    // still being there.
    const std::string sound(BuildSoundOf(building));
    TownBuildingConstruction::TryBuild(Data(), building, std::move(needs),
                                       {Unowned, [sound] { MireAudio::PlayAndForget(sound); }});
}

}  // namespace hollowmere
