/*
 * Holds the balance data of one quest: its start and finish checks, expressions, tree position and
 * links to other quests. Relations are loaded as ids and become object references only after
 * `LinkQuests` has run.
 */
#pragma once

#include "game/expressions/MireExpression.h"
#include "game/foundation/BalanceBaseObject.h"
#include "game/foundation/GameRes.h"

namespace engine {
class Sprite;
}

namespace hollowmere {

class QuestCheck;
class QuestFinishCheck;
class WGODef;

class QuestDef : public BalanceBaseObject {
public:
    bool isHidden = false;
    bool isUnknown = false;
    List<ExpressionGameRes> customTriggers;
    List<Ref<MireExpression>> execExpressionsStart;
    List<Ref<MireExpression>> execExpressionsStartFail;
    List<Ref<MireExpression>> execExpressionsFinish;
    // Ids as written in the balance; the matching definitions are in `parentDefinitionList` once
    // the quests are linked.
    List<std::string> parents;
    List<std::string> brotherIds;  // grouped with it in the tree
    int phase = 0;
    bool hasPosInBalance = false;  // a hidden quest with a place in the tree shows once it starts
    std::string iconId;
    std::string wgoNpcId;
    GameRes repVisualisationRes;
    // The constructor creates both checks, so they can be filled and read without a null test.
    Ref<QuestCheck> startCheck;
    Ref<QuestFinishCheck> finishCheck;

    // Filled by `LinkQuests`.
    List<Ref<QuestDef>> childDefinitionList;
    List<Ref<QuestDef>> parentDefinitionList;

    QuestDef();

    static void LinkQuests();
    void InitParentsAndChildren();

    Ref<Sprite> Icon() const;
    Ref<WGODef> LinkedWgo() const;
    Ref<Sprite> Portrait() const;
    // Gives (0, 0) for a quest without coordinates, so test `hasPosInBalance` before placing it.
    Vector2Int TreePos() const { return {posX, posY}; }

private:
    REFLECTED(QuestDef);

    bool ReadRow(const Document& row, ReadContext& context);
    void FillDerivedFields();

    int posX = 0;
    int posY = 0;
};

}  // namespace hollowmere
