/*
 * Decides whether a rule-driven interaction can be used on a world object now, and which note it
 * shows meanwhile. TryGetInteractable evaluates the condition against the object's data and
 * reports the carried item that goes with a success. With several items overhead, it retries the
 * condition per item through the shared MireExpressionEvaluationScope::overheadCandidate. The
 * execution rules are not run here: the caller does that, with the reported item as candidate.
 */
#include "game/world/interactions/CustomInteraction.h"

#include "engine/reflect/Reflect.h"
#include "game/expressions/MireExpressionEvaluationScope.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Item.h"
#include "game/localization/MireLocBase.h"
#include "game/player/PlayerData.h"
#include "game/world/data/WgoData.h"

namespace hollowmere {

namespace {

bool IsBlank(const Ref<MireExpression>& rule) { return !rule || (!rule->HasExpression() && !rule->HasPureValue()); }

}  // namespace

REFLECT(CustomInteraction, Object) {
    FIELD(condition);
    FIELD(execution);
    FIELD(gameKey);
    FIELD(hint);
    FIELD(note);
    FIELD(noteCondition);
}

bool CustomInteraction::TryGetInteractable(const Ref<WgoData>& data, Ref<Item>& candidate) const {
    candidate = nullptr;
    // Without a condition it is enough to have something to run, and no candidate is reported even
    // if the player carries an item.
    if (IsBlank(condition)) return HasExecution(data);
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    if (player && player->HasMultipleOverheadItems())
        return TryFindCarriedCandidate(data, player->OverheadItems(), candidate);
    const bool isInteractable = condition->EvaluateBool(data);
    if (!isInteractable || !player) return isInteractable;
    if (player->HasOverheadItem()) candidate = player->OverheadItem();
    return true;
}

// Each carried item in turn, from the top of the stack, stands in as the one that the rule looks at.
bool CustomInteraction::TryFindCarriedCandidate(const Ref<WgoData>& data, const List<Ref<Item>>& carried,
                                                Ref<Item>& candidate) const {
    for (int i = carried.Count() - 1; i >= 0; --i) {
        const Ref<Item> item = carried[i];
        if (!item || item->IsEmpty()) continue;
        const Ref<Item> previous = MireExpressionEvaluationScope::overheadCandidate;
        MireExpressionEvaluationScope::overheadCandidate = item;
        // Declared inside the loop, so the previous candidate is back before the next item is
        // tried, and also on the early return.
        const ScopeGuard restore([&] { MireExpressionEvaluationScope::overheadCandidate = previous; });
        if (condition->EvaluateBool(data)) {
            candidate = item;
            return true;
        }
    }
    return false;
}

bool CustomInteraction::IsInteractable(const Ref<WgoData>& data) const {
    Ref<Item> candidate;
    return TryGetInteractable(data, candidate);
}

bool CustomInteraction::HasExecution(const Ref<WgoData>&) const {
    // Two or more entries count without a look inside them; a single one must not be blank.
    if (execution.Count() >= 2) return true;
    return execution.Count() == 1 && !IsBlank(execution[0]);
}

std::string CustomInteraction::NoteFor(const Ref<WgoData>& data) const {
    if (note.empty() || !data) return {};
    if (!IsBlank(noteCondition) && !noteCondition->EvaluateBool(data)) return {};
    if (!MireLocBase::HasL(data->id)) return MireLocBase::L(note);
    return MireLocBase::L("hint_note_names_its_object", MireLocBase::L(data->id), MireLocBase::L(note));
}

bool CustomInteraction::IsToolHint() const { return hint.starts_with("[") && hint.ends_with("]"); }

}  // namespace hollowmere
