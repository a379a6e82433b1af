/*
 * Offers and runs a world object's two custom interactions, the first taking precedence whenever
 * it is usable. FormInteractionInfo turns the usable one into a hint row or, with neither usable,
 * asks for a waiting note. Interact chooses again when the key is pressed, so it follows the state
 * of that moment and not the hint drawn earlier. Run evaluates the execution rules while the
 * carried item stands in the shared MireExpressionEvaluationScope::overheadCandidate.
 */
#include "game/world/interactions/CustomInteractionHandler.h"

#include "game/definitions/WGODef.h"
#include "game/expressions/MireExpressionEvaluationScope.h"
#include "game/items/Item.h"
#include "game/world/data/WgoData.h"
#include "game/world/interactions/CustomInteraction.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

bool CustomInteractionHandler::Interact(const Ref<PlayerController>& interactor) {
    // The base call also fires the global interaction trigger, so it is needed for more than its
    // result.
    if (WGOInteractionHandlerBase::Interact(interactor)) return true;
    const Ref<WGODef> definition = Definition();
    const Ref<CustomInteraction> first = definition->customInteraction;
    // The fallback is not tested for usability here, and it may be null, which Run ignores.
    Run(IsInteractable(first) ? first : definition->customInteraction2);
    // Running one may have made the other the usable one.
    if (definition->customInteraction && definition->customInteraction2) AssignedWgo()->DrawWidgets();
    return true;
}

bool CustomInteractionHandler::HasInteraction(const Ref<PlayerController>& interactor) {
    if (WGOInteractionHandlerBase::HasInteraction(interactor)) return true;
    const Ref<WGODef> definition = Definition();
    return IsInteractable(definition->customInteraction) || IsInteractable(definition->customInteraction2);
}

InteractionInfos CustomInteractionHandler::FormInteractionInfo() {
    InteractionInfos infos = WGOInteractionHandlerBase::FormInteractionInfo();
    if (!infos.IsEmpty()) return infos;
    const Ref<WGODef> definition = Definition();
    Ref<CustomInteraction> offered;
    if (IsInteractable(definition->customInteraction)) {
        offered = definition->customInteraction;
    } else if (IsInteractable(definition->customInteraction2)) {
        offered = definition->customInteraction2;
    } else {
        // The note may have an empty text; its row is still added, so the list does not count as
        // empty.
        return InteractionInfos(WaitingNote());
    }
    if (offered->IsToolHint()) return InteractionInfos(GetInteractionInfoByUsingTool(false));
    if (offered->hint.empty()) return InteractionInfos(InteractionInfo());
    return InteractionInfos(InteractionInfo(LocalizeHintWithActionIcon(offered->hint, offered->gameKey)));
}

// With neither interaction usable, the object may still say what it waits for.
InteractionInfo CustomInteractionHandler::WaitingNote() const {
    const Ref<WGODef> definition = Definition();
    // The first interaction's note wins; the second is asked only when that one is empty.
    for (const Ref<CustomInteraction>& interaction : {definition->customInteraction, definition->customInteraction2}) {
        std::string note = interaction ? interaction->NoteFor(Data()) : std::string();
        if (!note.empty()) return InteractionInfo::Note(std::move(note));
    }
    return InteractionInfo();
}

bool CustomInteractionHandler::ShowsAWaitingNote() const {
    const Ref<WGODef> definition = Definition();
    // WaitingNote reads the definition without a check, so a null one is turned away here.
    if (!definition || IsInteractable(definition->customInteraction) || IsInteractable(definition->customInteraction2))
        return false;
    return !WaitingNote().text.empty();
}

bool CustomInteractionHandler::IsInteractable(const Ref<CustomInteraction>& interaction) const {
    return interaction && interaction->IsInteractable(Data());
}

// The carried item that made the interaction usable is the one its rules act on; whatever stood in before comes
// back, also when a rule throws.
void CustomInteractionHandler::Run(const Ref<CustomInteraction>& interaction) const {
    if (!interaction) return;
    const Ref<WgoData> data = Data();
    Ref<Item> candidate;
    interaction->TryGetInteractable(data, candidate);
    const Ref<Item> previous = MireExpressionEvaluationScope::overheadCandidate;
    MireExpressionEvaluationScope::overheadCandidate = candidate;
    const ScopeGuard restore([&] { MireExpressionEvaluationScope::overheadCandidate = previous; });
    for (const Ref<MireExpression>& rule : interaction->execution) {
        if (rule) rule->Evaluate(data);
    }
}

}  // namespace hollowmere
