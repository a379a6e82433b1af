#pragma once

#include "engine/core/math/Vector2.h"
#include "game/ui/framework/windows/MireWidget.h"

namespace hollowmere {

class TalentData;
class TalentLevelUpDef;
class TalentLevelUpWidget;
class ZombieWgoData;

// The level-ups of one talent branch that the tree shows.
class TalentLevelUpsWidgetData : public MireWidgetDataBase {
public:
    void Construct(Ref<TalentData> talent);

    // Set by the tree while it shows this record; the page calls it when a level of the branch is bought.
    Callback<void(std::string, std::string)> onTalentLevelPurchased;
    Ref<TalentData> talentData;
    List<Ref<TalentLevelUpDef>> LevelUps;
    Ref<ZombieWgoData> zombieWgoData;

private:
    REFLECTED(TalentLevelUpsWidgetData);
};

// The tree of a branch's level-ups, bought with the branch's talent points.
class TalentLevelUpsWidget : public MireWidget<TalentLevelUpsWidgetData> {
public:
    void Init() override;
    void Redraw() override;
    void Hide() override;
    void TestDraw() override;

    void OnTalentLevelUpPurchased(std::string talentId, std::string levelUpId);

private:
    REFLECTED(TalentLevelUpsWidget);

    Weak<RectTransform> content;
    Vector2 edgeOffset{10, 10};
    Vector2 elementOffset{210, 80};
    Vector2 elementSize{32, 32};
};

}  // namespace hollowmere
