#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>

#include "support/SceneTest.h"
#include "support/game/ShippedContent.h"

namespace hollowmere {
namespace {

using Names = std::set<std::string>;
using CraftLinksTest = SceneTest;

// No marble quarry is in the game yet; the hint already knows the craft it will have.
constexpr std::string_view NOT_YET_SHIPPED_CRAFTS[] = {"carrier_marble_zombie_craft"};

bool IsNotYetShipped(const std::string& craft) {
    return std::ranges::find(NOT_YET_SHIPPED_CRAFTS, craft) != std::end(NOT_YET_SHIPPED_CRAFTS);
}

// The save repairs name crafts by the ids that older releases wrote, which no longer ship on purpose.
bool IsSaveRepair(const ShippedContent::SourceText& found) { return found.where.starts_with("SaveCodeFixes"); }

// The rows of the balance's lists under that key, each a map with its id.
std::vector<Document> BalanceRows(std::string_view listKey) {
    std::vector<Document> rows;
    for (const Document& file : ShippedContent::YamlFiles("balance")) {
        ShippedContent::ForEachValueOf(file, listKey, [&](const Document& list) {
            for (const Document& row : list) {
                if (row.IsMap() && row.Contains("id")) rows.push_back(row);
            }
        });
    }
    return rows;
}

// Everything that a station's queue can hold: crafts, studies and sermons.
Names ShippedCrafts() {
    Names ids;
    for (const char* listKey : {"craftDefs", "surveyDefs", "sermonDefs"}) {
        for (const Document& row : BalanceRows(listKey)) ids.insert(row["id"].AsText());
    }
    return ids;
}

// The stations where a zombie works a site by itself: the quarry, the pits, the mine and the sawmill.
Names ZombieSiteStations() {
    Names stations;
    for (const Document& row : BalanceRows("wgoDefs")) {
        if (row["interactionType"].IsNull()) continue;
        if (row["interactionType"].AsText().starts_with("Zombie")) stations.insert(row["id"].AsText());
    }
    return stations;
}

// The zombie resource crafts that the game names, such as the craft hint over a station.
Names ZombieCraftsOfTheCode() {
    static const std::regex named(R"re("([a-z][a-z0-9_]*_zombie_craft)")re");
    Names crafts;
    for (const ShippedContent::SourceText& found : ShippedContent::SourceTexts(named)) {
        if (!IsSaveRepair(found)) crafts.insert(found.text);
    }
    return crafts;
}

// The crafts that the code looks up, queues or gives parameters to by an id written out, where it does so.
std::vector<ShippedContent::SourceText> CraftsNamedByTheCode() {
    static const std::regex named(
        R"re((?:GetCraftDef|GetCraftDefBase|GetSurveyDef|GetSermonDef|GetDataOrNull<(?:CraftDef|CraftDefBase|SurveyDef|SermonDef)>|New<CraftParamsData>|New<CraftElement(?:Sermon|Survey|Mix)?>)\(\s*"([^"]+)")re");
    std::vector<ShippedContent::SourceText> crafts;
    for (const ShippedContent::SourceText& found : ShippedContent::SourceTexts(named)) {
        if (!IsSaveRepair(found)) crafts.push_back(found);
    }
    return crafts;
}

// The crafts that the content hands on to the game: taught by techs, started by buildings, spawners and rules, and
// unlocked by rules.
Names CraftsNamedByTheContent() {
    Names named = ShippedContent::ArgumentsOfCalls("StartCraft");
    for (const std::string& craft : ShippedContent::ArgumentsOfCalls("UnlockCraft")) named.insert(craft);
    for (const Document& tech : BalanceRows("techDefs")) {
        for (const Document& craft : tech["craftsAfterUnlock"]) named.insert(craft.AsText());
    }
    for (const Document& building : BalanceRows("buildingDefs")) {
        if (building["startCraft"].IsScalar()) named.insert(building["startCraft"].AsText());
    }
    for (const std::string& craft : ShippedContent::TextsOf(ShippedContent::YamlFiles("spawners"), "craftId"))
        named.insert(craft);
    named.erase("");
    return named;
}

TEST_F(CraftLinksTest, EveryZombieCraftThatTheCodeNamesIsACraftOfTheBalance) {
    const Names shipped = ShippedCrafts();
    ASSERT_GE(shipped.size(), 20u);
    const Names named = ZombieCraftsOfTheCode();
    ASSERT_GE(named.size(), 5u);
    for (const std::string& craft : named) {
        if (IsNotYetShipped(craft)) continue;
        EXPECT_TRUE(shipped.contains(craft)) << craft << ", named by the code, is no craft of the balance";
    }
}

// A site's craft that the hint does not know shows the general status rule instead of the zombie's tool.
TEST_F(CraftLinksTest, EveryCraftOfAZombieWorkSiteIsOneTheCodeKnowsAsAZombieCraft) {
    const Names stations = ZombieSiteStations();
    ASSERT_GE(stations.size(), 5u);
    const Names named = ZombieCraftsOfTheCode();
    int siteCrafts = 0;
    for (const Document& row : BalanceRows("craftDefs")) {
        for (const Document& station : row["craftsIn"]) {
            if (!stations.contains(station.AsText())) continue;
            ++siteCrafts;
            EXPECT_TRUE(named.contains(row["id"].AsText()))
                << row["id"].AsText() << " at " << station.AsText() << " is no zombie craft the code knows";
        }
    }
    EXPECT_GE(siteCrafts, 5);
}

// A queued craft whose id the balance lacks is refused, and a looked-up one is none.
TEST_F(CraftLinksTest, EveryCraftThatTheCodeOrTheContentNamesIsACraftOfTheBalance) {
    const Names shipped = ShippedCrafts();
    const std::vector<ShippedContent::SourceText> byTheCode = CraftsNamedByTheCode();
    ASSERT_GE(byTheCode.size(), 2u);
    for (const ShippedContent::SourceText& found : byTheCode) {
        EXPECT_TRUE(shipped.contains(found.text)) << found.text << ", named at " << found.where << ", is no craft";
    }
    const Names byTheContent = CraftsNamedByTheContent();
    ASSERT_GE(byTheContent.size(), 5u);
    for (const std::string& craft : byTheContent) {
        EXPECT_TRUE(shipped.contains(craft)) << craft << ", named by the content, is no craft";
    }
}

}  // namespace
}  // namespace hollowmere
