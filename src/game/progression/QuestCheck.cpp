#include "game/progression/QuestCheck.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT_ENUM(GlobalEventsSystem::Event::Type);
REFLECT_ENUM(QuestCheck::RunModificator);
REFLECT_ENUM(QuestPhraseRequirement::Requirement);
REFLECT_ENUM(QuestPhraseRequirement::Entity);

REFLECT(QuestCheck, Object) {
    FIELD(questId);
    FIELD(triggerType);
    FIELD(triggerId);
    FIELD(hasTrigger);
    FIELD(condExpressions);
    FIELD(runModificator);
}

REFLECT(QuestPhraseRequirement, Object) {
    FIELD(requirement);
    FIELD(entity);
    FIELD(itemCount);
    FIELD(gameResAtom);
    FIELD(dayNumber);
    FIELD(order);
}

REFLECT(QuestFinishCheck, QuestCheck) {
    FIELD(phrase);
    FIELD(phraseReqs);
}

}  // namespace hollowmere
