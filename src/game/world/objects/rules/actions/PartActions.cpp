/*
 * Carries out rule results on the part itself: its state, a sound, or the item piles lying on it.
 * The first two act on one outcome and ignore the other, whereas the piles are refreshed on both.
 * None of them overrides Reset here.
 */
#include "game/world/objects/rules/actions/PartActions.h"

#include "engine/reflect/Reflect.h"
#include "game/audio/MireAudio.h"
#include "game/definitions/ItemDef.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/drops/DropViewAtomMesh.h"
#include "game/items/drops/DropViewAtomSprite.h"
#include "game/world/data/WgoPartState.h"
#include "game/world/objects/WgoPart.h"
#include "game/world/objects/rules/ConditionalDrawerContext.h"

namespace hollowmere {

REFLECT(ApplyVisualStateAction, ConditionalDrawerActionBase) {
    FIELD(stateId);
    FIELD(applyOnFalse);
}

REFLECT(PlaySoundAction, ConditionalDrawerActionBase) {
    FIELD(soundId);
    FIELD(spatial);
}

REFLECT(UpdateDropViewsFromInventory, ConditionalDrawerActionBase) { FIELD(bigDrops); }

void ApplyVisualStateAction::Execute(const Ref<ConditionalDrawerContext>& context, bool conditionMet) {
    // Acts when the two flags differ: with applyOnFalse off, a true result goes on and a false one
    // stops here; with it on, the reverse.
    if (stateId.empty() || conditionMet == applyOnFalse) return;
    const Ref<WgoPart> part = context->GetWgoPart();
    if (!part || !part->GetWgoPartData()) return;
    // The rotation index is read from the current state and handed on, so that changing the state
    // does not lose how the part is turned.
    const Ref<WgoPartState> current = part->CurrentWgoPartState();
    part->ApplyWgoPartState(stateId, current ? current->rotationIndex : -1);
}

void PlaySoundAction::Execute(const Ref<ConditionalDrawerContext>& context, bool conditionMet) {
    if (!conditionMet || soundId.empty()) return;
    const Ref<WgoPart> part = context ? context->GetWgoPart() : nullptr;
    if (part) MireAudio::PlayAtGameObject(soundId, part->GetTransform(), spatial, true);
}

void UpdateDropViewsFromInventory::Execute(const Ref<ConditionalDrawerContext>& context, bool) {
    const Ref<Inventory> inventory = context ? context->GetInventory() : nullptr;
    if (!context || !context->GetWgoData()) return;
    // No inventory counts as an empty one, so the loop hides every pile.
    const List<Ref<Item>> stacks = inventory ? inventory->Data()->GetInventory() : List<Ref<Item>>();
    for (int i = 0; i < bigDrops.Count(); ++i) {
        const Ref<DropViewAtomMesh> view = bigDrops[i];
        // An empty slot still uses up its index, so the later piles keep their own stacks.
        if (!view) continue;
        // With three piles and two stacks, piles 0 and 1 show stacks 0 and 1, and pile 2 is
        // hidden. Stacks beyond the last pile are not shown.
        const Ref<ItemDef> shown = i < stacks.Count() ? stacks[i]->Definition() : nullptr;
        if (shown) {
            view->Activate(shown->iconId);
        } else {
            view->Deactivate();
        }
    }
}

}  // namespace hollowmere
