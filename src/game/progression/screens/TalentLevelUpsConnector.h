#pragma once

#include "game/ui/windows/character/QuestTreeConnector.h"

namespace hollowmere {

class TalentLevelUpWidget;
class TalentLevelUpWidgetData;

enum class TalentConnectorType { Active = 0, Inactive = 1 };

// A piece of a level-up line: the same shapes and looks as a quest line's.
class TalentLevelUpsConnectorElement : public QuestTreeConnectorElement {
private:
    REFLECTED(TalentLevelUpsConnectorElement);
};

// The line from a level-up to one of its children, in the active look once the parent is bought.
class TalentLevelUpsConnector : public UIBehaviour {
public:
    void Draw(const Ref<TalentLevelUpWidget>& parentNode, const Ref<TalentLevelUpWidget>& childNode, bool background);
    void UpdateState() { UpdateTechState(); }
    void UpdateTechState();

    Ref<TalentLevelUpWidgetData> ParentData() const;
    Ref<TalentLevelUpWidgetData> ChildData() const;
    TalentConnectorType GetTalentConnectorType() const { return connectorType; }
    Ref<QuestTreeConnectorElement> ShownPiece() const;

private:
    REFLECTED(TalentLevelUpsConnector);

    void LayOutPieces();
    List<Ref<QuestTreeConnectorElement>> AllPieces() const;

    Weak<TalentLevelUpsConnectorElement> angleDownLeft;
    Weak<TalentLevelUpsConnectorElement> angleDownRight;
    Weak<TalentLevelUpsConnectorElement> verticalDown;
    Weak<TalentLevelUpsConnectorElement> horizontalLeft;
    Weak<TalentLevelUpsConnectorElement> horizontalRight;
    Weak<TalentLevelUpWidget> parent;
    Weak<TalentLevelUpWidget> child;
    TalentConnectorType connectorType = TalentConnectorType::Inactive;
    bool isBackground = false;
};

}  // namespace hollowmere
