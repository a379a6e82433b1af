#include "game/crafting/AlchemyInteractionHandler.h"

#include "engine/reflect/Reflect.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/stations/UIAlchemyWindow.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

REFLECT(AlchemyInteractionHandler, WGOInteractionHandlerBase) {}

bool AlchemyInteractionHandler::IsCraftStarted() const {
    const Ref<CraftComponent> craft = Data() ? Data()->GetCraftComponent() : nullptr;
    return craft && craft->IsStarted();
}

// While a mix brews, a press only raises the interaction event.
bool AlchemyInteractionHandler::Interact(const Ref<PlayerController>& player) {
    if (WGOInteractionHandlerBase::Interact(player) || IsCraftStarted()) return true;
    MireUI::GetWindow<UIAlchemyWindow>()->Open(New<UIAlchemyWindowData>(AssignedWgo()));
    return true;
}

// The keeper's mastery holds no mix back: any hand at the table brews it out, so the row offers the work key in
// words, without a talent's mark and a mastery bar that it does not ask, and keeps those for a craft that does.
InteractionInfo AlchemyInteractionHandler::BrewingHint() {
    const Ref<CraftComponent> craft = Data()->GetCraftComponent();
    if (Is<CraftElementMix>(craft->CurrentCraftElement())) return InteractionInfo(WorkHint());
    return GetInteractionInfoByUsingTool(false);
}

bool AlchemyInteractionHandler::HasInteraction(const Ref<PlayerController>&) { return true; }

InteractionInfos AlchemyInteractionHandler::FormInteractionInfo() {
    InteractionInfos infos = WGOInteractionHandlerBase::FormInteractionInfo();
    if (!infos.IsEmpty()) return infos;
    if (IsCraftStarted()) return InteractionInfos(BrewingHint());
    std::string hint;
    if (TryGetCustomInteractionStr(hint)) return InteractionInfos(InteractionInfo(hint));
    return InteractionInfos(InteractionInfo(LocalizeHintWithActionIcon("hint_alchemy", GameKey::Interaction)));
}

}  // namespace hollowmere
