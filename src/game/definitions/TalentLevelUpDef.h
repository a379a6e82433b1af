#pragma once

#include "game/expressions/MireExpression.h"
#include "game/foundation/BalanceBaseObject.h"

namespace engine {
class Sprite;
}

namespace hollowmere {

// A node of a talent tree. The player pays talent points for it, a zombie tech points.
class TalentLevelUpDef : public BalanceBaseObject {
public:
    enum class LockType { All = 0, Any = 1 };
    enum class State { Unknown = 0, Hidden = 1, Visible = 2, Available = 3, Unlocked = 4 };

    std::string icon;
    std::string talentId;
    int talentValueAdd = 0;
    int talentExpPointsPrice = 0;
    std::string linkedPerk;
    bool isZombiePerk = false;
    bool isUnknown = false;
    bool isHidden = false;
    bool availableAtStart = false;
    bool isFreeCoordinates = false;  // has no fixed place in the tree
    List<std::string> parents;
    int techRed = 0;
    int techGreen = 0;
    int techBlue = 0;
    List<Ref<MireExpression>> expressionsOnBuy;
    LockType lockType = LockType::All;

    // Filled by `Link`.
    List<Ref<TalentLevelUpDef>> childDefinitionList;
    List<Ref<TalentLevelUpDef>> parentDefinitionList;

    static void Link();
    void InitParentsAndChildren();

    Vector2 TreePos() const { return {posX, posY}; }
    Ref<Sprite> Icon() const;
    int ZombieTechPoints() const;
    std::string ZombieTechPointsIcon() const;
    // For the player's nodes only.
    bool ParentsUnlocked() const;

private:
    REFLECTED(TalentLevelUpDef);

    float posX = 0;
    float posY = 0;
};

}  // namespace hollowmere
