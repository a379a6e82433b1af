#pragma once

#include "game/ui/windows/character/TreeGridWidget.h"

namespace hollowmere {

class TalentData;
class TalentLevelUpDef;
class TalentLevelUpWidget;
class TalentLevelUpWidgetData;
class TalentLevelUpsConnector;
class ZombieTalentData;
class ZombieWgoData;

struct TalentLevelUpsViewData {
    std::string talentId;
    std::string pointIconId;
};

// The level-ups of one talent branch that the tree shows.
class TalentLevelUpsWidgetData : public MireWidgetDataBase {
public:
    void Construct(Ref<TalentData> talent);
    // The zombie perks of one of a zombie's talents.
    void Construct(Ref<ZombieWgoData> zombie, const ZombieTalentData& zombieTalent);

    // Set by the tree while it shows this record; the page calls it when a level of the branch is bought.
    Callback<void(std::string, std::string)> onTalentLevelPurchased;
    Ref<TalentData> talentData;
    List<Ref<TalentLevelUpDef>> LevelUps;
    Ref<ZombieWgoData> zombieWgoData;

private:
    REFLECTED(TalentLevelUpsWidgetData);
};

// The tree of a branch's level-ups, bought with the branch's talent points.
class TalentLevelUpsWidget : public MireWidget<TalentLevelUpsWidgetData, TreeGridWidgetBase> {
public:
    void Init() override;
    void Redraw() override;
    void Hide() override;
    void TestDraw() override;

    void OnTalentLevelUpPurchased(std::string talentId, std::string levelUpId);
    // None, with an error, when the tree shows no node for it.
    Ref<TalentLevelUpWidget> FindByDefinition(const Ref<TalentLevelUpDef>& levelUp) const;

    const List<Ref<TalentLevelUpWidget>>& DisplayedTalentLevelUps() const { return displayedTalentLevelUps; }
    const List<Ref<TalentLevelUpsConnector>>& Connectors() const { return connectors; }

private:
    REFLECTED(TalentLevelUpsWidget);

    void ReleaseNodesAndLines();
    void AddNode(const Ref<TalentLevelUpDef>& levelUp);
    Ref<TalentLevelUpWidgetData> NodeData(const Ref<TalentLevelUpDef>& levelUp);
    void DrawLines();
    void DrawLine(const Ref<TalentLevelUpWidget>& parent, const Ref<TalentLevelUpWidget>& child);
    void RefreshContentFitter();

    Weak<RectTransform> content;
    List<Ref<TalentLevelUpWidget>> displayedTalentLevelUps;
    List<TalentLevelUpsViewData> viewDatas;
    TalentLevelUpsViewData currentViewData;
    List<Ref<TalentLevelUpsConnector>> connectors;
};

}  // namespace hollowmere
