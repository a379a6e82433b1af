/*
 * Checks that whatever the shipped balance locks, hides or sets a threshold for can be opened by
 * something else that ships. Most helpers read the balance through `Rows` and reduce it to sets of
 * ids or sums per name; others search the text of the rules and the source code for calls and take
 * the names and amounts written in them. The tests then hold the two sides against each other:
 * locked ids against unlocking ones, needed amounts against given ones. Nothing is played, so a
 * pass means that the means exist in the content, not that a player meets them in a workable
 * order.
 */
#include <fstream>
#include <map>
#include <set>

#include "engine/reflect/Yaml.h"
#include "game/progression/AchievementsSystem.h"
#include "support/SceneTest.h"
#include "support/game/ShippedContent.h"

namespace hollowmere {
namespace {

using Names = std::set<std::string>;
using UnlockLinksTest = SceneTest;

// The rows of the balance lists under a folder, each a map with its id.
std::vector<Document> Rows(std::string_view folder) {
    std::vector<Document> rows;
    for (const Document& file : ShippedContent::YamlFiles(folder)) {
        for (const Document& list : file) {
            if (!list.IsList()) continue;
            for (const Document& row : list) {
                if (row.IsMap() && row.Contains("id")) rows.push_back(row);
            }
        }
    }
    return rows;
}

// A row without the flag, or with a value there that is no boolean, counts as not flagged; the
// type is tested before the value is read.
Names IdsOfRowsThat(std::string_view folder, std::string_view flag) {
    Names ids;
    for (const Document& row : Rows(folder)) {
        if (row[flag].IsBool() && row[flag].AsBool()) ids.insert(row["id"].AsText());
    }
    return ids;
}

// Merges the lists of all the rows into one set, so a caller learns that something lists an id,
// but not which row does.
Names ListedBy(std::string_view folder, std::string_view field) {
    Names listed;
    for (const Document& row : Rows(folder)) {
        for (const Document& entry : row[field]) listed.insert(entry.AsText());
    }
    return listed;
}

// How often the content's rules, scripts and templates call a rule function with that first argument.
int CallsOf(std::string_view function, std::string_view argument) {
    // The character before the name must not belong to an identifier, so a search for
    // `LvlUpVendor` passes over `ForceLvlUpVendor(`. The quotes are optional, and the argument is
    // taken to its last letter, digit or underscore: a call for "smith_old" is never counted for
    // "smith". The function name goes into the pattern as it is, so it must hold no characters
    // special to a regex.
    const std::regex call(std::string(R"((?:^|[^A-Za-z0-9_]))") + std::string(function) +
                          R"(\(\s*["']?([A-Za-z0-9_]+))");
    int calls = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(ShippedContent::Folder())) {
        if (file.path().extension() != ".yaml") continue;
        std::ifstream source(file.path());
        // The search goes line by line: several calls on one line each count, but a call must have
        // its bracket and first argument on the same line.
        for (std::string line; std::getline(source, line);) {
            for (std::sregex_iterator match(line.begin(), line.end(), call), end; match != end; ++match)
                calls += (*match)[1].str() == argument ? 1 : 0;
        }
    }
    return calls;
}

std::vector<float> Numbers(const Document& list) {
    std::vector<float> numbers;
    for (const Document& entry : list) numbers.push_back(entry.AsFloat());
    return numbers;
}

// The first set is taken by value, so adding to it leaves the caller's own set unchanged.
Names Union(Names names, const Names& more) {
    names.insert(more.begin(), more.end());
    return names;
}

// The standing with each character who has one, by the character's id.
std::map<std::string, std::string> StandingOfCharacters() {
    std::map<std::string, std::string> standingOf;
    for (const Document& row : Rows("balance/wgos")) {
        if (row.Contains("repResName")) standingOf[row["id"].AsText()] = row["repResName"].AsText();
    }
    return standingOf;
}

// How much of each standing the content's rules can ever give: the amounts of `AddRep("name", amount)`, and of
// `AddRepWGO("character", amount)` under the character's standing.
std::map<std::string, int> StandingGiven() {
    // Not const, because the lookup below uses `operator[]`: a character without a standing yields
    // an empty name, and its amounts gather under that name, apart from the real standings.
    std::map<std::string, std::string> standingOf = StandingOfCharacters();
    std::map<std::string, int> given;
    // The amount must be written as a whole number, with or without a minus. Amounts are summed
    // with their signs, once for each place a call is written, however often it may run: 5, 10 and
    // -3 for one standing make 12.
    const std::regex call(R"re((AddRep|AddRepWGO)\(\s*"([A-Za-z0-9_]+)"\s*,\s*(-?[0-9]+))re");
    for (const auto& file : std::filesystem::recursive_directory_iterator(ShippedContent::Folder())) {
        if (file.path().extension() != ".yaml") continue;
        std::ifstream source(file.path());
        for (std::string line; std::getline(source, line);) {
            for (std::sregex_iterator match(line.begin(), line.end(), call), end; match != end; ++match) {
                const std::string named = (*match)[2];
                const std::string standing = (*match)[1] == "AddRep" ? named : standingOf[named];
                given[standing] += std::stoi((*match)[3]);
            }
        }
    }
    return given;
}

TEST_F(UnlockLinksTest, EveryStandingThatATechWaitsForCanBeEarnedInFull) {
    std::map<std::string, std::string> standingOf = StandingOfCharacters();
    const std::map<std::string, int> given = StandingGiven();
    int locks = 0;
    for (const Document& tech : Rows("balance/techs")) {
        for (std::string_view field : {"districtReputationLock", "wgoRepLock"}) {
            for (const Document& lock : tech[field]) {
                ++locks;
                // The two kinds of lock have different keys: a district lock names the standing
                // itself, while a `wgoRepLock` names a character, whose standing must be looked up
                // first. A lock of 12 passes when the calls sum to 12 and fails at 11.
                const std::string standing = field == "wgoRepLock" ? standingOf[lock.Key()] : lock.Key();
                const auto earned = given.find(standing);
                EXPECT_TRUE(earned != given.end() && earned->second >= lock.AsInt())
                    << tech["id"].AsText() << " waits for " << lock.AsInt() << " of " << standing << ", the game gives "
                    << (earned == given.end() ? 0 : earned->second);
            }
        }
    }
    EXPECT_GE(locks, 1);
}

TEST_F(UnlockLinksTest, EveryHiddenFormulaIsTaughtByATech) {
    // Only a tech's list counts as teaching here; a rule that unlocks a formula in some other way
    // would have to be added to `taught`.
    const Names hidden = IdsOfRowsThat("balance/alchemy_formulas", "hiddenAtStart");
    ASSERT_FALSE(hidden.empty());
    const Names taught = ListedBy("balance/techs", "alchemyFormulasAfterUnlock");
    for (const std::string& formula : hidden) EXPECT_TRUE(taught.contains(formula)) << formula << " is never taught";
}

TEST_F(UnlockLinksTest, EveryLockedCraftBuildingAndAnswerIsUnlockedBySomething) {
    // Each folder is paired with everything that can unlock its rows: the matching list of the
    // techs and the first arguments of the matching rule. A new way to unlock belongs in the union
    // for its folder.
    const std::map<std::string, Names> unlockedBy{
        {"balance/crafts",
         Union(ListedBy("balance/techs", "craftsAfterUnlock"), ShippedContent::ArgumentsOfCalls("UnlockCraft"))},
        {"balance/buildings",
         Union(ListedBy("balance/techs", "buildingsAfterUnlock"), ShippedContent::ArgumentsOfCalls("UnlockBuilding"))},
        {"balance/town_buildings", Union(ListedBy("balance/techs", "townBuildingsAfterUnlock"),
                                         ShippedContent::ArgumentsOfCalls("UnlockTownBuilding"))}};
    for (const auto& [folder, unlocked] : unlockedBy) {
        for (const std::string& locked : IdsOfRowsThat(folder, "isNeedsUnlock"))
            EXPECT_TRUE(unlocked.contains(locked)) << locked << " of " << folder << " is never unlocked";
    }
    // Answers are checked apart from the rest because they are defined in the scripts rather than
    // in balance rows, and only `UnlockPhrase` opens them.
    const Names phrases = ShippedContent::ArgumentsOfCalls("UnlockPhrase");
    for (const Document& script : ShippedContent::YamlFiles("scripts")) {
        ShippedContent::ForEachValueOf(script, "answerOptions", [&](const Document& options) {
            for (const Document& option : options) {
                if (option["isLockedByDefault"].IsBool() && option["isLockedByDefault"].AsBool())
                    EXPECT_TRUE(phrases.contains(option["id"].AsText())) << option.Where() << " is never unlocked";
            }
        });
    }
}

// The level-ups that can reach a vendor: the rules and scripts that level it up, and each growth of a town building
// that names it after the building's first.
int LevelUpsOf(const std::string& vendorId) {
    // The sum of three sources: calls of the rule, script nodes and grown town buildings. Each
    // place counts once, whether or not the others can happen in the same game.
    int levelUps = CallsOf("LvlUpVendor", vendorId);
    for (const Document& script : ShippedContent::YamlFiles("scripts")) {
        ShippedContent::ForEachValueOf(script, "Flow_ForceLevelUpVendor", [&](const Document& node) {
            levelUps += node["vendorIdInput"].AsText() == vendorId ? 1 : 0;
        });
    }
    // A building that another one names as its `lvlUpId` is a later stage, and reaching it levels
    // the vendor up. If a first smithy grows into a second and that into a third, all naming the
    // same vendor, the second and third are in this set and give two level-ups; the first is in no
    // `lvlUpId` and gives none.
    Names grownInto;
    for (const Document& building : Rows("balance/town_buildings")) grownInto.insert(building["lvlUpId"].AsText());
    for (const Document& building : Rows("balance/town_buildings")) {
        if (building["vendorId"].AsText() == vendorId && grownInto.contains(building["id"].AsText())) ++levelUps;
    }
    return levelUps;
}

// A vendor's tiers rise only when something levels him up, so each tier above the first needs a level-up that the
// shipped content gives; without one, its products stay a locked preview.
TEST_F(UnlockLinksTest, EveryTierOfEveryVendorIsReached) {
    int vendors = 0;
    for (const Document& vendor : Rows("balance/vendors")) {
        ++vendors;
        // A vendor without a `startTier` starts at tier 1. With four tiers and a start at 2 he
        // needs two level-ups; one who starts at his last tier needs none.
        const int startTier = vendor["startTier"].IsNull() ? 1 : vendor["startTier"].AsInt();
        const int tiers = vendor["tierDataList"].Count();
        const std::string id = vendor["id"].AsText();
        EXPECT_GE(LevelUpsOf(id), tiers - startTier) << id << " has " << tiers << " tiers and starts at " << startTier;
    }
    EXPECT_GE(vendors, 2);
}

// What the graves standing in a zone of the world can be worth together: each with the best tombstone and fence.
int GraveQualityCeiling(std::string_view zoneId) {
    const Document zone = LoadYamlFile(ShippedContent::Folder("templates/zones/" + std::string(zoneId) + ".yaml"));
    const std::vector<float> centre = Numbers(zone["position"]);
    const std::vector<float> size = Numbers(zone["BoxCollider"]["size"]);
    // The zone is a box around its centre, so half its size reaches out to each side, edges
    // included: centre 10 and size 8 take in 6 to 14. Only the first and third coordinates are
    // compared and height is ignored, but each list must still have three numbers.
    const auto inside = [&](const std::vector<float>& at) {
        return std::abs(at[0] - centre[0]) <= size[0] / 2 && std::abs(at[2] - centre[2]) <= size[2] / 2;
    };
    int graves = 0;
    for (const Document& part : ShippedContent::YamlFiles("templates/world")) {
        ShippedContent::ForEachValueOf(part, "wgos", [&](const Document& wgos) {
            for (const Document& wgo : wgos) {
                // Objects are written in two forms, a list that begins with the id and the
                // position, such as `[grave_a, [3, 0, 5]]`, or a map with those two fields. Both
                // must be read, or the graves in one form would be missed and the ceiling come out
                // too low.
                const bool listed = wgo.IsList();
                const std::string id = listed ? (*wgo.begin()).AsText() : wgo["id"].AsText();
                const Document& position = listed ? *std::next(wgo.begin()) : wgo["position"];
                if (id.starts_with("grave") && inside(Numbers(position))) ++graves;
            }
        });
    }
    std::map<std::string, int> best;
    for (const Document& item : Rows("balance/items")) {
        for (const Document& group : item["itemGroupIds"]) {
            // The reference creates the group's entry at 0 when it is first met, so an item
            // without a quality leaves it there, and the best of the group is raised in place.
            int& quality = best[group.AsText()];
            quality = std::max(quality, item["quality"].IsNull() ? 0 : item["quality"].AsInt());
        }
    }
    // Every grave is taken to have the best of both groups at once: 5 graves with a best top of 12
    // and a best fence of 8 make 5 * (12 + 8) = 100. A group without items adds 0.
    return graves * (best["gravetop"] + best["gravebot"]);
}

// An achievement is had by counting what happens, by a rule that names it, or by the game's own check of a goal: each
// of those must be one that the shipped world lets a player reach.
TEST_F(UnlockLinksTest, EveryAchievementHasAGoalThatThePlayerCanReach) {
    Names counted = ShippedContent::ArgumentsOfCalls("AchTriggerCountable");
    const std::regex countedInCode(R"re((?:TriggerCountable\(|_TRIGGER\[\]\s*=)\s*"([a-z0-9_]+)")re");
    for (const auto& found : ShippedContent::SourceTexts(countedInCode)) counted.insert(found.text);
    Names named = ShippedContent::ArgumentsOfCalls("AchUnlock");
    // The source code unlocks by constant, not by literal, so this takes two passes: the first
    // maps each constant to its id, the second finds the constants passed to `Unlock`, with or
    // without a scope before them. With `FIRST_GRAVE_ID[] = "first_grave"`, a call
    // `Unlock(FIRST_GRAVE_ID)` adds "first_grave". The map must be filled before the second pass
    // reads it.
    std::map<std::string, std::string> constants;
    const std::regex constant(R"re(([A-Z][A-Z0-9_]+_ID)\[\]\s*=\s*"([a-z0-9_]+)")re");
    for (const auto& found : ShippedContent::SourceTexts(constant)) constants[found.text] = found.value;
    const std::regex unlockedInCode(R"re(Unlock\((?:\w+::)*([A-Z][A-Z0-9_]+_ID)\))re");
    for (const auto& found : ShippedContent::SourceTexts(unlockedInCode, "Unlock("))
        named.insert(constants[found.text]);

    int achievements = 0;
    for (const Document& achievement : Rows("balance/achievements")) {
        ++achievements;
        const std::string id = achievement["id"].AsText();
        // An achievement that counts needs a trigger that is raised and a goal of at least 1; it
        // is unlocked by its count, so the `continue` spares it the search for a rule or call that
        // names it.
        if (achievement.Contains("countTrigger")) {
            EXPECT_TRUE(counted.contains(achievement["countTrigger"].AsText())) << id << " counts what never happens";
            EXPECT_GE(achievement["counter"].AsInt(), 1) << id;
            continue;
        }
        EXPECT_TRUE(named.contains(id)) << id << " is never unlocked";
        // For this achievement a call that names it is not enough, since the call depends on a
        // quality being reached: the best that the zone's graves can be worth must be no less than
        // the threshold.
        if (id == AchievementsSystem::ZEZOVIVEZ_QUALITY_200_ID) {
            EXPECT_GE(GraveQualityCeiling(AchievementsSystem::ZEZOVIVEZ_QUALITY_200_ZONE_ID),
                      AchievementsSystem::ZEZOVIVEZ_QUALITY_200_THRESHOLD)
                << id << " waits for a graveyard better than its graves can be";
        }
    }
    EXPECT_GE(achievements, 3);
}

// A hidden tech shows once it is revealed, or once a tech it grows from is.
TEST_F(UnlockLinksTest, EveryHiddenTechIsRevealed) {
    std::map<std::string, Names> parentsOf;
    for (const Document& tech : Rows("balance/techs")) {
        for (const Document& parent : tech["parents"]) parentsOf[tech["id"].AsText()].insert(parent.AsText());
    }
    const Names revealed = ShippedContent::ArgumentsOfCalls("RevealTech");
    const Names hidden = IdsOfRowsThat("balance/techs", "hiddenAtStart");
    // A `std::function` rather than `auto`, because the lambda has to call itself by name.
    const std::function<bool(const std::string&)> shows = [&](const std::string& tech) {
        if (revealed.contains(tech)) return true;
        // A tech that was never hidden is not revealed either, so it passes nothing on to its
        // children. If c grows from b and b from a, all hidden, `RevealTech("a")` shows all three;
        // were b not hidden, c would need a reveal of its own or another parent.
        if (!hidden.contains(tech)) return false;
        const Names& parents = parentsOf[tech];
        // One parent that shows is enough, and a hidden tech without parents fails here. The
        // search follows parents without noting where it has been, so hidden techs must not be
        // each other's ancestors.
        return std::ranges::any_of(parents, [&](const std::string& parent) { return shows(parent); });
    };
    ASSERT_FALSE(hidden.empty());
    for (const std::string& tech : hidden) EXPECT_TRUE(shows(tech)) << tech << " is never revealed";
}

// The map's fight markers by name: each is shown by a rule, stands for a fight that ships ("icon_X" for "fight_X"),
// and every marker a rule shows is on the map.
TEST_F(UnlockLinksTest, EveryFightMarkerOfTheMapIsShownAndStandsForAFight) {
    Names markers;
    const Document page = LoadYamlFile(ShippedContent::Folder("templates/ui/character/map_page.yaml"));
    ShippedContent::ForEachValueOf(page, "mapFightIcons", [&](const Document& paths) {
        // Only the last part of a path is the marker's name: "map/icons/icon_mill" gives
        // "icon_mill".
        for (const Document& path : paths) markers.insert(std::filesystem::path(path.AsText()).filename());
    });
    ASSERT_FALSE(markers.empty());
    Names fights;
    for (const Document& fight : Rows("balance/fights")) fights.insert(fight["id"].AsText());
    const Names shown = ShippedContent::ArgumentsOfCalls("UnlockMapFightIcon");
    for (const std::string& marker : markers) {
        EXPECT_TRUE(shown.contains(marker)) << marker << " is never shown";
        // The prefix is tested first because `substr(5)` throws on a name shorter than five
        // characters; "icon_mill" leaves "mill" and asks for "fight_mill".
        EXPECT_TRUE(marker.starts_with("icon_") && fights.contains("fight_" + marker.substr(5)))
            << marker << " stands for no fight";
    }
    for (const std::string& marker : shown) EXPECT_TRUE(markers.contains(marker)) << marker << " is not on the map";
}

}  // namespace
}  // namespace hollowmere
