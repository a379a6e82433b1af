/*
 * Fills one description block for a quest and hangs ready-made chip widgets under its text,
 * switches off the pieces of the ornament between blocks, and turns a linked entity into a short
 * text tag. Whether the block got chips decides both the size of its label and whether the area
 * around the chips is shown.
 */
#include "game/ui/windows/character/QuestInfoElement.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/progression/QuestData.h"
#include "game/ui/tooltips/LinkedEntityWidget.h"

namespace hollowmere {

REFLECT(QuestInfoElement, UIBehaviour) {
    FIELD(label);
    FIELD(sizeDeltaForLabelIfAnyLinked);
    FIELD(sizeDeltaForLabelIfNoLinked);
    FIELD(linkedParent);
}

REFLECT(QuestInfoDecor, UIBehaviour) {
    FIELD(noCenter);
    FIELD(centerDown);
    FIELD(centerUp);
    FIELD(centerUpAndDown);
}

void QuestInfoElement::Draw(const Ref<QuestData>& quest, const List<Ref<LinkedEntityWidget>>& linkedEntityWidgets) {
    questData = quest;
    if (label) label->SetText(quest->Description());
    for (const Ref<LinkedEntityWidget>& widget : linkedEntityWidgets) {
        if (linkedParent) widget->GetTransform()->SetParent(linkedParent, Keep::Local);
    }
    anyLinked = !linkedEntityWidgets.IsEmpty();
    if (label)
        label->GetRectTransform()->SetSizeDelta(anyLinked ? sizeDeltaForLabelIfAnyLinked : sizeDeltaForLabelIfNoLinked);
    // The object switched is the parent of the chips' own parent, so what surrounds the chips goes
    // with them.
    if (linkedParent && linkedParent->Parent()) linkedParent->Parent()->GetSceneObject()->SetActive(anyLinked);
    GetSceneObject()->SetActive(true);
}

void QuestInfoDecor::DisableAll() {
    for (const Weak<SceneObject>& piece : {noCenter, centerDown, centerUp, centerUpAndDown}) {
        if (piece) piece->SetActive(false);
    }
}

namespace {

std::string_view TypeWord(QuestElementInfoType type) {
    switch (type) {
        case QuestElementInfoType::Item: return "item";
        case QuestElementInfoType::Building: return "building";
        case QuestElementInfoType::Craft: return "craft";
        case QuestElementInfoType::GameRes: return "gameres";
    }
    return "item";
}

}  // namespace

std::string QuestLinkedElement::ToString() const {
    // Without an id there is nothing to name, so the type and count are dropped too.
    if (id.empty()) return {};
    // A count of 0 means no amount: an item with id wood and count 3 gives item[wood=3], with
    // count 0 item[wood].
    const std::string amount = count != 0 ? Format("={0}", count) : std::string();
    return std::string(TypeWord(type)) + "[" + id + amount + "]";
}

}  // namespace hollowmere
