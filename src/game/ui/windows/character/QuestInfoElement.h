#pragma once

#include "engine/core/math/Vector2.h"
#include "game/ui/framework/windows/MireWidget.h"

namespace engine {
class TextLabel;
}  // namespace engine

namespace hollowmere {

class LinkedEntityWidget;
class QuestData;

// One description block of the quest info popup, with the chips of what the quest still asks for under it.
class QuestInfoElement : public UIBehaviour {
public:
    void Draw(const Ref<QuestData>& quest, const List<Ref<LinkedEntityWidget>>& linkedEntityWidgets);

    bool AnyLinked() const { return anyLinked; }

private:
    REFLECTED(QuestInfoElement);

    Weak<TextLabel> label;
    Vector2 sizeDeltaForLabelIfAnyLinked;
    Vector2 sizeDeltaForLabelIfNoLinked;
    Weak<RectTransform> linkedParent;
    bool anyLinked = false;
    Ref<QuestData> questData;
};

// The ornament between two description blocks; its centre piece points at the chips on either side.
class QuestInfoDecor : public UIBehaviour {
public:
    void DisableAll();

    Weak<SceneObject> noCenter;
    Weak<SceneObject> centerDown;
    Weak<SceneObject> centerUp;
    Weak<SceneObject> centerUpAndDown;

private:
    REFLECTED(QuestInfoDecor);
};

enum class QuestElementInfoType { Item = 0, Building = 1, Craft = 2, GameRes = 3 };

struct QuestLinkedElement {
    QuestElementInfoType type = QuestElementInfoType::Item;
    std::string id;
    int count = 0;

    std::string ToString() const;
};

}  // namespace hollowmere
