#pragma once

#include "game/expressions/MireExpression.h"
#include "game/foundation/BalanceBaseObject.h"
#include "game/foundation/GameRes.h"

namespace MirelightTechnology {
class TextStyle;
}

namespace hollowmere {

class GameBalance;
class GameResIconType;
class LinkedEntityWidgetData;

enum class TechTreeTab { Building = 0, Metallurgy = 1, Farming = 2, Theology = 3, Anatomy = 4, Cooking = 5 };
enum class TechDefType { Common = 0, CharRep = 1, DisRep = 2 };
enum class TechLockType { All = 0, Any = 1 };
enum class TechState { Hidden = 0, Visible = 1, Available = 2, Unlocked = 3 };

// A node of the tech tree. Its questions are answered for the running game.
class TechDef : public BalanceBaseObject {
public:
    // The resources that fly to the HUD as points, by the number of their drop type.
    static inline const List<std::string> FlyingReses{"tech_red", "tech_green", "tech_blue", "happiness"};

    std::string customIconId;
    bool availableAtStart = false;
    bool hiddenAtStart = false;
    bool isAvailableInDemo = false;
    TechTreeTab tab = TechTreeTab::Building;
    List<std::string> parents;
    GameRes wgoRepLock;  // named by the character's world object id
    GameRes districtReputationLock;

    List<std::string> craftsAfterUnlock;
    List<std::string> alchemyFormulasAfterUnlock;
    List<std::string> buildingsAfterUnlock;
    List<std::string> townBuildingsAfterUnlock;
    List<std::string> perksAfterUnlock;
    GameRes addGameResAfterUnlock;
    GameRes setGameResAfterUnlock;
    List<Ref<MireExpression>> expressionsAfterUnlock;

    TechDefType techDefType = TechDefType::Common;
    TechLockType techLockType = TechLockType::All;

    // Filled by `InitTechs`.
    List<Ref<TechDef>> childDefinitionList;
    List<Ref<TechDef>> parentDefinitionList;
    List<Ref<LinkedEntityWidgetData>> linkedEntityWidgetDatas;

    // Links the tree and lists each tech's rewards, once for each balance that is loaded.
    static void InitTechs();

    Vector2 TreePos() const { return {posX, posY}; }
    TechState GetTechState() const;
    bool ParentsUnlocked() const;
    bool EnoughResources();
    GameRes PriceRes() const;
    GameRes LockRes();
    const GameRes& CharReputationLock();

    void Unlock(bool free = false);
    void SpendPrice() const;
    void RemoveTech() const;
    std::string GetPriceLabel(const Ref<TextStyle>& normal, const Ref<TextStyle>& notEnough,
                              const GameResIconType& iconType) const;

private:
    REFLECTED(TechDef);

    void FillDerivedFields();
    void ListRewards();

    static inline Weak<GameBalance> initializedBalance;

    float posX = 0;
    float posY = 0;
    int redSpheresPrice = 0;
    int greenSpheresPrice = 0;
    int blueSpheresPrice = 0;
    GameRes repRes;
};

}  // namespace hollowmere
