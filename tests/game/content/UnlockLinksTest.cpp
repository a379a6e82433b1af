#include <fstream>
#include <map>
#include <set>

#include "engine/reflect/Yaml.h"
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

Names IdsOfRowsThat(std::string_view folder, std::string_view flag) {
    Names ids;
    for (const Document& row : Rows(folder)) {
        if (row[flag].IsBool() && row[flag].AsBool()) ids.insert(row["id"].AsText());
    }
    return ids;
}

Names ListedBy(std::string_view folder, std::string_view field) {
    Names listed;
    for (const Document& row : Rows(folder)) {
        for (const Document& entry : row[field]) listed.insert(entry.AsText());
    }
    return listed;
}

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
    std::map<std::string, std::string> standingOf = StandingOfCharacters();
    std::map<std::string, int> given;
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
    const Names hidden = IdsOfRowsThat("balance/alchemy_formulas", "hiddenAtStart");
    ASSERT_FALSE(hidden.empty());
    const Names taught = ListedBy("balance/techs", "alchemyFormulasAfterUnlock");
    for (const std::string& formula : hidden) EXPECT_TRUE(taught.contains(formula)) << formula << " is never taught";
}

TEST_F(UnlockLinksTest, EveryLockedCraftBuildingAndAnswerIsUnlockedBySomething) {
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

// A hidden tech shows once it is revealed, or once a tech it grows from is.
TEST_F(UnlockLinksTest, EveryHiddenTechIsRevealed) {
    std::map<std::string, Names> parentsOf;
    for (const Document& tech : Rows("balance/techs")) {
        for (const Document& parent : tech["parents"]) parentsOf[tech["id"].AsText()].insert(parent.AsText());
    }
    const Names revealed = ShippedContent::ArgumentsOfCalls("RevealTech");
    const Names hidden = IdsOfRowsThat("balance/techs", "hiddenAtStart");
    const std::function<bool(const std::string&)> shows = [&](const std::string& tech) {
        if (revealed.contains(tech)) return true;
        if (!hidden.contains(tech)) return false;
        const Names& parents = parentsOf[tech];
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
        for (const Document& path : paths) markers.insert(std::filesystem::path(path.AsText()).filename());
    });
    ASSERT_FALSE(markers.empty());
    Names fights;
    for (const Document& fight : Rows("balance/fights")) fights.insert(fight["id"].AsText());
    const Names shown = ShippedContent::ArgumentsOfCalls("UnlockMapFightIcon");
    for (const std::string& marker : markers) {
        EXPECT_TRUE(shown.contains(marker)) << marker << " is never shown";
        EXPECT_TRUE(marker.starts_with("icon_") && fights.contains("fight_" + marker.substr(5)))
            << marker << " stands for no fight";
    }
    for (const std::string& marker : shown) EXPECT_TRUE(markers.contains(marker)) << marker << " is not on the map";
}

}  // namespace
}  // namespace hollowmere
