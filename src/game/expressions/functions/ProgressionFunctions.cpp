#include "game/expressions/functions/ProgressionFunctions.h"

#include "game/progression/KnowledgeSystem.h"
#include "game/progression/PerkSystemData.h"
#include "game/progression/Progression.h"
#include "game/progression/QuestSystemData.h"
#include "game/progression/TalentSystemData.h"

namespace hollowmere {
namespace {

template <void (QuestSystemData::*TRANSITION)(std::string, float)>
ExpressionValue ChangeQuest(const Arguments& args) {
    const std::string questId = args.Text(0);
    const float delay = args.Has(1) ? args.Number(1) : 0;
    (*Progression::Quests().*TRANSITION)(questId, delay);
    return true;
}

ExpressionValue UnlockPhrase(const Arguments& args) {
    const std::string phraseId = args.Text(0);
    if (phraseId.empty()) return false;
    Progression::Knowledge()->UnlockPhrase(phraseId);
    return true;
}

ExpressionValue RevealTech(const Arguments& args) {
    Progression::Knowledge()->RevealTech(args.Text(0));
    return true;
}

ExpressionValue RevealTalentLevelUp(const Arguments& args) {
    Progression::Knowledge()->RevealTalentLevelUp(args.Text(0));
    return true;
}

ExpressionValue ChangeCharTabLockedState(const Arguments& args) {
    const auto page = static_cast<CharPage>(args.Integer(0));
    if (args.Boolean(1)) {
        Progression::Knowledge()->LockCharTab(page);
    } else {
        Progression::Knowledge()->UnlockCharTab(page);
    }
    return true;
}

ExpressionValue AddPerk(const Arguments& args) {
    Progression::Perks()->AddPerk(args.Text(0));
    return true;
}

ExpressionValue RemovePerk(const Arguments& args) {
    const std::string perkId = args.Text(0);
    Progression::Perks()->RemovePerk(perkId, args.Boolean(1));
    return true;
}

ExpressionValue AddInspiration(const Arguments& args) {
    const std::string inspirationId = args.Text(0);
    Progression::Talents()->AddToInspiration(inspirationId, args.Integer(1));
    return true;
}

ExpressionValue RespecPlayer(const Arguments&) {
    Progression::Talents()->RespecPurchasedTalents();
    return true;
}

}  // namespace

void RegisterProgressionFunctions(FunctionContext& functions) {
    functions.Register("AwaitQuest", ChangeQuest<&QuestSystemData::AwaitQuest>);
    functions.Register("StartQuest", ChangeQuest<&QuestSystemData::StartQuest>);
    functions.Register("CompleteQuest", ChangeQuest<&QuestSystemData::CompleteQuest>);
    functions.Register("UnlockPhrase", UnlockPhrase);
    functions.Register("RevealTech", RevealTech);
    functions.Register("RevealTalentLevelUp", RevealTalentLevelUp);
    functions.Register("ChangeCharTabLockedState", ChangeCharTabLockedState);
    functions.Register("AddPerk", AddPerk);
    functions.Register("RemovePerk", RemovePerk);
    functions.Register("AddInspiration", AddInspiration);
    functions.Register("RespecPlayer", RespecPlayer);
}

}  // namespace hollowmere
