/*
 * Exposes changes to quests, knowledge, perks and talents to expressions. Each handler reads its
 * arguments and forwards them to one of the systems reached through Progression, which hold the
 * state. Quest starts, waits and completions share two templates that take the QuestSystemData
 * method as a parameter, so one body serves three transitions. Most handlers return true once the
 * call has been made, which says nothing about whether the system changed anything. Quest
 * functions and the rest are registered by two separate functions.
 */
#include "game/expressions/functions/ProgressionFunctions.h"

#include "game/progression/KnowledgeSystem.h"
#include "game/progression/PerkSystemData.h"
#include "game/progression/Progression.h"
#include "game/progression/QuestSystemData.h"
#include "game/progression/TalentSystemData.h"

namespace hollowmere {
namespace {

// The transition is a template argument and not a runtime one, so each instantiation is an
// ordinary function with the handler signature that Register is given. A method fits if it takes
// an id and a delay.
template <void (QuestSystemData::*TRANSITION)(std::string, float)>
ExpressionValue ChangeQuest(const Arguments& args) {
    const std::string questId = args.Text(0);
    // The delay is optional and becomes 0 when the argument is left out.
    const float delay = args.Has(1) ? args.Number(1) : 0;
    (*Progression::Quests().*TRANSITION)(questId, delay);
    return true;
}

// The second id was for the demo; it is read but plays no part.
template <void (QuestSystemData::*TRANSITION)(std::string, float)>
ExpressionValue ChangeQuestDemoDependent(const Arguments& args) {
    const std::string questId = args.Text(0);
    args.Text(1);
    // The delay sits at index 2 because the second id takes index 1: for the arguments a, b, 5 the
    // quest a is changed with a delay of 5.
    const float delay = args.Has(2) ? args.Number(2) : 0;
    (*Progression::Quests().*TRANSITION)(questId, delay);
    return true;
}

ExpressionValue CancelQuest(const Arguments& args) {
    Progression::Quests()->CancelQuest(args.Text(0));
    return true;
}

ExpressionValue ChangeQuestHiddenState(const Arguments& args) {
    const std::string questId = args.Text(0);
    // The flag is inverted on the way: an argument of true reaches the quest system as false, and
    // the other way round. ChangeQuestUnknownState does the same, so keep the two alike.
    Progression::Quests()->ChangeQuestHiddenState(questId, !args.Boolean(1));
    return true;
}

ExpressionValue ChangeQuestUnknownState(const Arguments& args) {
    const std::string questId = args.Text(0);
    Progression::Quests()->ChangeQuestUnknownState(questId, !args.Boolean(1));
    return true;
}

// True for the status Completed alone; a quest in another status gives false.
ExpressionValue IsQuestCompleted(const Arguments& args) {
    return Progression::Quests()->IsQuestInStatus(args.Text(0), QuestStatus::Completed);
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

// The second argument gives the wanted state, true to lock and false to unlock. The page is passed
// as the number of its CharPage value, so that enum must keep its numbering.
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
    // Read into a local so that the perk id is evaluated before the flag, whatever order the
    // compiler picks for call arguments.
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

// Each plain name and its DemoDependent twin use the same transition and differ only in where the
// delay is read. Swapping the templates would make a call take its second id for the delay.
void RegisterQuestFunctions(FunctionContext& functions) {
    using Quests = QuestSystemData;
    functions.Register("StartQuest", ChangeQuest<&Quests::StartQuest>);
    functions.Register("StartQuestDemoDependent", ChangeQuestDemoDependent<&Quests::StartQuest>);
    functions.Register("AwaitQuest", ChangeQuest<&Quests::AwaitQuest>);
    functions.Register("AwaitQuestDemoDependent", ChangeQuestDemoDependent<&Quests::AwaitQuest>);
    functions.Register("CompleteQuest", ChangeQuest<&Quests::CompleteQuest>);
    functions.Register("CompleteQuestDemoDependent", ChangeQuestDemoDependent<&Quests::CompleteQuest>);
    functions.Register("CancelQuest", CancelQuest);
    functions.Register("ChangeQuestHiddenState", ChangeQuestHiddenState);
    functions.Register("ChangeQuestUnknownState", ChangeQuestUnknownState);
    functions.Register("IsQuestCompleted", IsQuestCompleted);
}

void RegisterProgressionFunctions(FunctionContext& functions) {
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
