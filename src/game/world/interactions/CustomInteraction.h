#pragma once

#include "game/expressions/MireExpression.h"
#include "game/ui/framework/input/GameKey.h"

namespace hollowmere {

class Item;
class WgoData;

// An interaction that a world object's definition spells out in rules: when it may be used, what it does, and the
// hint that offers it.
class CustomInteraction : public Object {
public:
    Ref<MireExpression> condition = New<MireExpression>();  // tested against the object; empty means always
    List<Ref<MireExpression>> execution;                    // run in order
    GameKey gameKey = GameKey::Interaction;                 // whose icon precedes the hint
    std::string hint;  // a text id; one in square brackets shows the tool row instead
    // A text id that says what the object waits for while the interaction can't be used, such as the logs that an
    // empty pallet stacks; shown while `noteCondition` holds (empty means always). No note when the id is empty.
    std::string note;
    Ref<MireExpression> noteCondition = New<MireExpression>();

    // Whether it may be used on `data` now, and the carried item that makes it so (none when no item is involved).
    bool TryGetInteractable(const Ref<WgoData>& data, Ref<Item>& candidate) const;
    bool IsInteractable(const Ref<WgoData>& data) const;
    // Whether there is anything to run; the record is not looked at.
    bool HasExecution(const Ref<WgoData>& data) const;
    // A hint such as "[axe]" stands for the tool row.
    bool IsToolHint() const;
    // The localized note, named after the object, when it is to be shown now; empty otherwise.
    std::string NoteFor(const Ref<WgoData>& data) const;

    std::string ToString() const { return condition->ToString(); }

private:
    bool TryFindCarriedCandidate(const Ref<WgoData>& data, const List<Ref<Item>>& carried, Ref<Item>& candidate) const;
};

}  // namespace hollowmere
