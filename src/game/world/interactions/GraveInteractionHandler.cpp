/*
 * Switches a grave between two keys: the first is offered until a craft has started, the second
 * from then on. IsCraftStarted decides both answers and the hint, which keeps the row shown in
 * step with the key on offer. Interact itself does not test it.
 */
#include "game/world/interactions/GraveInteractionHandler.h"

#include "game/crafting/CraftComponent.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/stations/UIGraveWindow.h"
#include "game/world/data/WgoData.h"

namespace hollowmere {

bool GraveInteractionHandler::Interact(const Ref<PlayerController>& interactor) {
    if (WGOInteractionHandlerBase::Interact(interactor)) return true;
    MireUI::GetWindow<UIGraveWindow>()->Open(New<UIGraveWindowData>(AssignedWgo()));
    return true;
}

bool GraveInteractionHandler::HasInteraction(const Ref<PlayerController>&) { return !IsCraftStarted(); }

bool GraveInteractionHandler::HasInteraction2(const Ref<PlayerController>&) { return IsCraftStarted(); }

InteractionInfos GraveInteractionHandler::FormInteractionInfo() {
    InteractionInfos infos = WGOInteractionHandlerBase::FormInteractionInfo();
    if (!infos.IsEmpty()) return infos;
    if (IsCraftStarted()) return InteractionInfos(GetInteractionInfoByUsingTool(false));
    std::string hint;
    // A custom interaction's hint replaces the default text, but the key still opens the window.
    if (!TryGetCustomInteractionStr(hint)) hint = LocalizeHintWithActionIcon("hint_grave", GameKey::Interaction);
    return InteractionInfos(InteractionInfo(hint));
}

bool GraveInteractionHandler::IsCraftStarted() const {
    const Ref<WgoData> data = Data();
    // A missing record or craft component counts as not started.
    const Ref<CraftComponent> craft = data ? data->CraftComponentIfMade() : nullptr;
    return craft && craft->IsStarted();
}

}  // namespace hollowmere
