#pragma once

#include "game/expressions/MireExpression.h"
#include "game/foundation/GameRes.h"
#include "game/foundation/SGuid.h"
#include "game/progression/GlobalEventsSystem.h"

namespace hollowmere {

class AnswerData;
class ItemCount;

// The trigger and the conditions that start or finish a quest.
class QuestCheck : public Object, public IEventTrigerrable {
public:
    // Of the solo checks of one kind that pass in a firing, only the first takes effect.
    enum class RunModificator { None = 0, TriggerSolo = 1 };

    std::string questId;
    GlobalEventsSystem::Event::Type triggerType = GlobalEventsSystem::Event::Type::None;
    std::string triggerId;
    bool hasTrigger = false;
    List<Ref<MireExpression>> condExpressions;
    RunModificator runModificator = RunModificator::None;
    SGuid uniqueId;  // given by the event bus

    const std::string& TriggerableId() const override { return triggerId; }
    GlobalEventsSystem::Event::Type Type() const override { return triggerType; }
    const SGuid& UniqueId() const override { return uniqueId; }
    void SetUniqueId(const SGuid& value) override { uniqueId = value; }
    bool OnTriggerPassed() override;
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

    bool IsMet() const;
    void AddTo(AnswerData& answer) const;
};

class QuestFinishCheck : public QuestCheck {
public:
    std::string phrase;
    List<Ref<QuestPhraseRequirement>> phraseReqs;

    bool IsReadyToFinish() const;
    // What the dialogue shows and takes for the finish phrase.
    Ref<AnswerData> GetAnswerDataByReqs() const;
};

}  // namespace hollowmere
