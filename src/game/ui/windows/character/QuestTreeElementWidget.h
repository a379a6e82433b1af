#pragma once

#include "game/progression/QuestData.h"
#include "game/ui/windows/character/TreeElementBaseWidgetData.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace MirelightTechnology {
class MireButton;
}  // namespace MirelightTechnology

namespace hollowmere {

class QuestTreeElementWidgetData : public TreeElementBaseWidgetData {
public:
    void Construct(Ref<QuestData> quest, Callback<void(Ref<QuestTreeElementWidgetData>)> onClicked = {});

    Callback<void(Ref<QuestTreeElementWidgetData>)> onQuestClicked;
    // What the tree shows, which an unknown parent can darken below the quest's own view status.
    QuestViewStatus displayViewStatus = QuestViewStatus::Hidden;
    // The quest info popup draws its own copy of the icon without the mark.
    bool hideQuestionMark = false;
};

// One quest icon of the quest tree.
class QuestTreeElementWidget : public MireWidget<QuestTreeElementWidgetData> {
public:
    void Init() override;
    void Redraw() override;
    void TestDraw() override {}
    void OnDisable() override;

    void OnSelect();
    void OnDeselect();
    void OnClicked();
    bool ShouldShowQuestionMark() const;
    Ref<MireButton> Button() const { return button; }

private:
    REFLECTED(QuestTreeElementWidget);

    void BindButton();
    void ShowCustomIcon();
    void ShowDisplayStatus();

    Weak<SceneObject> selection;
    Weak<SceneObject> glow;
    Weak<Image> iconDefault;
    List<Weak<SceneObject>> iconsCustom;  // each named after the quest icon id it stands for
    Weak<SceneObject> unknownObj;
    Weak<SceneObject> visibleObj;
    Weak<SceneObject> revealedObj;
    Weak<Image> revealedImage;
    List<Ref<Sprite>> phaseSprites;  // one per quest phase, from the first
    Weak<SceneObject> completedObj;
    Weak<SceneObject> questionMark;
    Weak<MireButton> button;
    bool showsTooltip = false;  // the shared tooltip names this quest
};

}  // namespace hollowmere
