#pragma once

#include "game/expressions/MireExpression.h"
#include "game/foundation/GameRes.h"
#include "game/foundation/SGuid.h"
#include "game/progression/GlobalEventsSystem.h"

namespace hollowmere {

class ItemCount;

// The trigger and the conditions that start or finish a quest.
class QuestCheck : public Object {
public:
    enum class RunModificator { None = 0, TriggerSolo = 1 };

    std::string questId;
    GlobalEventsSystem::Event::Type triggerType = GlobalEventsSystem::Event::Type::None;
    std::string triggerId;
    bool hasTrigger = false;
    List<Ref<MireExpression>> condExpressions;
    RunModificator runModificator = RunModificator::None;
    SGuid uniqueId;  // given by the event bus
};

// Something that finishing a quest by its phrase takes.
class QuestPhraseRequirement : public Object {
public:
    enum class Requirement { Price = 0, Lock = 1, Day = 2, Order = 3 };
    enum class Entity { Item = 0, GameResAtom = 1, Day = 2, Order = 3 };

    Requirement requirement = Requirement::Price;
    Entity entity = Entity::Item;
    Ref<ItemCount> itemCount;
    GameResAtom gameResAtom;
    std::string dayNumber;  // the id of a constant
    std::string order;
};

class QuestFinishCheck : public QuestCheck {
public:
    std::string phrase;
    List<Ref<QuestPhraseRequirement>> phraseReqs;
};

}  // namespace hollowmere
