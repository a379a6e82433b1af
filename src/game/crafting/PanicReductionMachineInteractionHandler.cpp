/*
 * Opens the machine's window on a press and lends the player to the machine as its worker for as
 * long as that window is open. Interact notes in playerWasMadeWorker whether it was this press
 * that set the worker, and OnWindowClosed undoes only that. An active destroying craft blocks the
 * window, and the hint then shows the tool instead.
 */
#include "game/crafting/PanicReductionMachineInteractionHandler.h"

#include "engine/reflect/Reflect.h"
#include "game/crafting/CraftComponent.h"
#include "game/player/PlayerController.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/stations/UIPanicReductionMachineWindow.h"
#include "game/world/data/WgoData.h"

namespace hollowmere {

REFLECT(PanicReductionMachineInteractionHandler, WGOInteractionHandlerBase) {}

// Without data or a craft component the answer is false, so such an object still counts as usable.
bool PanicReductionMachineInteractionHandler::IsDestroyingCraftActive() const {
    const Ref<CraftComponent> craft = Data() ? Data()->GetCraftComponent() : nullptr;
    return craft && craft->IsDestroyingCraftActive();
}

// A machine that has a worker keeps it; otherwise the player works it while the window is open.
bool PanicReductionMachineInteractionHandler::Interact(const Ref<PlayerController>& player) {
    WGOInteractionHandlerBase::Interact(player);
    if (IsDestroyingCraftActive()) return false;
    const Ref<WgoData> machine = Data();
    playerWasMadeWorker = false;
    // The result of TrySetWorker is kept, not just the attempt: if the machine turns the player
    // down, closing the window must not clear a worker.
    if (machine->WorkerId().IsEmpty()) playerWasMadeWorker = player && machine->TrySetWorker(player);
    MireUI::GetWindow<UIPanicReductionMachineWindow>()->Open(
        New<UIPanicReductionMachineWindowData>(machine),
        {this, &PanicReductionMachineInteractionHandler::OnWindowClosed});
    return true;
}

void PanicReductionMachineInteractionHandler::OnWindowClosed(Ref<UIPanicReductionMachineWindowData> data) {
    // A worker who was there before the press stays; clearing without this test would dismiss him.
    if (!playerWasMadeWorker) return;
    playerWasMadeWorker = false;
    if (data && data->WgoData) data->WgoData->ClearWorker();
}

bool PanicReductionMachineInteractionHandler::HasInteraction(const Ref<PlayerController>&) {
    return !IsDestroyingCraftActive();
}

InteractionInfos PanicReductionMachineInteractionHandler::FormInteractionInfo() {
    InteractionInfos infos = WGOInteractionHandlerBase::FormInteractionInfo();
    if (!infos.IsEmpty()) return infos;
    if (IsDestroyingCraftActive()) return InteractionInfos(GetInteractionInfoByUsingTool(true));
    std::string hint;
    if (TryGetCustomInteractionStr(hint)) return InteractionInfos(InteractionInfo(hint));
    return InteractionInfos(InteractionInfo(LocalizeHintWithActionIcon("hint_open", GameKey::Interaction)));
}

}  // namespace hollowmere
