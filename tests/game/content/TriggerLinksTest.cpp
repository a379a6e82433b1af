/*
 * Compares the names that quests and achievements wait for with the names that the content's
 * rules, its scripts and the source code produce. The helpers each gather one side as a set of
 * names, and the tests look the names of one set up in another, so a failure names the very entry
 * that has no partner. Custom triggers are compared in both directions, the other links only from
 * the one that waits or starts to the one that must exist. Each test also asks for a least number
 * of names or checks, since a loop over an empty set would pass without testing anything.
 */
#include <map>
#include <set>

#include "support/SceneTest.h"
#include "support/game/ShippedContent.h"

namespace hollowmere {
namespace {

using Names = std::set<std::string>;
using TriggerLinksTest = SceneTest;

// The names of the custom triggers that the quests register, by the keys of their `customTriggers` lists.
Names CustomTriggersOfTheQuests() {
    Names names;
    for (const Document& file : ShippedContent::YamlFiles("balance/quests")) {
        ShippedContent::ForEachValueOf(file, "customTriggers", [&](const Document& triggers) {
            for (const Document& trigger : triggers) {
                // A trigger is a map whose key is its name, so the key is kept and the value
                // ignored: an entry `bell_rung: ...` gives "bell_rung".
                for (const Document& entry : trigger) names.insert(entry.Key());
            }
        });
    }
    return names;
}

// Raised names come from two places: the `triggerId` of the script nodes, and the calls in the
// source code that pass the name as a literal.
Names CustomTriggersRaised() {
    Names raised;
    for (const Document& script : ShippedContent::YamlFiles("scripts")) {
        ShippedContent::ForEachValueOf(script, "Flow_QuestCustomTrigger",
                                       [&](const Document& node) { raised.insert(node["triggerId"].AsText()); });
    }
    // The whole name must stand in the quotes, in small letters, digits and underscores:
    // `RaiseCustomQuestTrigger("bell_rung")` gives "bell_rung", while a call that passes a
    // variable gives nothing.
    const std::regex inCode(R"re(RaiseCustomQuestTrigger\(\s*"([a-z0-9_]+)")re");
    for (const auto& found : ShippedContent::SourceTexts(inCode)) raised.insert(found.text);
    return raised;
}

TEST_F(TriggerLinksTest, EveryCustomQuestTriggerIsRaisedAndEveryRaisedOneIsAQuestsOwn) {
    const Names registered = CustomTriggersOfTheQuests();
    const Names raised = CustomTriggersRaised();
    ASSERT_FALSE(registered.empty());
    for (const std::string& name : registered) EXPECT_TRUE(raised.contains(name)) << name << " is never raised";
    for (const std::string& name : raised) EXPECT_TRUE(registered.contains(name)) << name << " is no quest's trigger";
}

// The names that the code and the content count achievements by.
Names CountsMade() {
    Names counted = ShippedContent::ArgumentsOfCalls("AchTriggerCountable");
    // A name counts whether it stands in the call itself, as in `TriggerCountable("fish_caught")`,
    // or in a constant such as `FISH_TRIGGER[] = "fish_caught"`; the constant's declaration stands
    // for the calls that pass it.
    const std::regex inCode(R"re((?:TriggerCountable\(|_TRIGGER\[\]\s*=)\s*"([a-z0-9_]+)")re");
    for (const auto& found : ShippedContent::SourceTexts(inCode)) counted.insert(found.text);
    return counted;
}

TEST_F(TriggerLinksTest, EveryCountedAchievementCountsSomethingThatHappens) {
    const Names counted = CountsMade();
    ASSERT_GE(counted.size(), 4u);
    const Names waitedFor = ShippedContent::TextsOf(ShippedContent::YamlFiles("balance/achievements"), "countTrigger");
    ASSERT_FALSE(waitedFor.empty());
    // Only this direction is checked: a name that is counted while no achievement waits for it is
    // no failure.
    for (const std::string& trigger : waitedFor)
        EXPECT_TRUE(counted.contains(trigger)) << trigger << " is never counted";
}

// The ids of the balance rows of one list, across its files.
Names RowIds(std::string_view folder) {
    Names ids;
    for (const Document& file : ShippedContent::YamlFiles(folder)) {
        for (const Document& list : file) {
            // A top-level value that is no list holds no rows and is passed over.
            if (!list.IsList()) continue;
            for (const Document& row : list) {
                if (row.IsMap() && row.Contains("id")) ids.insert(row["id"].AsText());
            }
        }
    }
    return ids;
}

Names AnswersOfTheScripts() {
    Names answers;
    for (const Document& script : ShippedContent::YamlFiles("scripts")) {
        ShippedContent::ForEachValueOf(script, "answerOptions", [&](const Document& options) {
            for (const Document& option : options) answers.insert(option["id"].AsText());
        });
    }
    return answers;
}

// A quest that waits for a craft, an object, a fight or an answer that the game does not have never moves on.
TEST_F(TriggerLinksTest, EveryQuestWaitsForSomethingTheGameHas) {
    const Names crafts = RowIds("balance/crafts");
    const Names objects = RowIds("balance/wgos");
    const Names fights = RowIds("balance/fights");
    const Names answers = AnswersOfTheScripts();
    // The type of a wait decides which set its id must be in; two types may share a set, as both
    // craft types do. The map holds pointers, so the four sets above must outlive it.
    const std::map<std::string, const Names*> kinds{{"CraftStart", &crafts},      {"CraftFinish", &crafts},
                                                    {"Interaction", &objects},    {"WgoDead", &objects},
                                                    {"PlayerTeleport", &objects}, {"FightWon", &fights},
                                                    {"FightLost", &fights},       {"MultiAnswerSay", &answers}};
    int checked = 0;
    for (const Document& file : ShippedContent::YamlFiles("balance/quests")) {
        for (std::string_view check : {"startCheck", "finishCheck"}) {
            ShippedContent::ForEachValueOf(file, check, [&](const Document& wait) {
                const auto kind = kinds.find(wait["triggerType"].AsText());
                // A wait of a type outside the map, or one that names no id, has nothing to look
                // up. The return leaves only the lambda, so the file's next wait is still checked,
                // and the skipped one does not add to the count.
                if (kind == kinds.end() || wait["triggerId"].IsNull()) return;
                ++checked;
                EXPECT_TRUE(kind->second->contains(wait["triggerId"].AsText()))
                    << wait.Where() << ": no " << kind->first << " of " << wait["triggerId"].AsText();
            });
        }
    }
    EXPECT_GE(checked, 8);
}

TEST_F(TriggerLinksTest, EveryQuestThatTheRulesStartIsOne) {
    const Names quests = RowIds("balance/quests");
    // Starting a quest and awaiting one both need it to exist, so the names from the two rules are
    // checked as one set.
    Names started = ShippedContent::ArgumentsOfCalls("StartQuest");
    const Names awaited = ShippedContent::ArgumentsOfCalls("AwaitQuest");
    started.insert(awaited.begin(), awaited.end());
    ASSERT_GE(started.size(), 5u);
    for (const std::string& quest : started) EXPECT_TRUE(quests.contains(quest)) << quest << " is no quest";
}

}  // namespace
}  // namespace hollowmere
