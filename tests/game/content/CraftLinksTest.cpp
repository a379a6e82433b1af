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

// The rows of the craft lists, each a map with its id and the stations it is made in.
std::vector<Document> CraftRows() {
    std::vector<Document> rows;
    for (const Document& file : ShippedContent::YamlFiles("balance")) {
        ShippedContent::ForEachValueOf(file, "craftDefs", [&](const Document& list) {
            for (const Document& row : list) {
                if (row.IsMap() && row.Contains("id")) rows.push_back(row);
            }
        });
    }
    return rows;
}

// The stations where a zombie works a site by itself: the quarry, the pits, the mine and the sawmill.
Names ZombieSiteStations() {
    Names stations;
    for (const Document& file : ShippedContent::YamlFiles("balance")) {
        ShippedContent::ForEachValueOf(file, "wgoDefs", [&](const Document& list) {
            for (const Document& row : list) {
                if (!row.IsMap() || row["interactionType"].IsNull()) continue;
                if (row["interactionType"].AsText().starts_with("Zombie")) stations.insert(row["id"].AsText());
            }
        });
    }
    return stations;
}

// The zombie resource crafts that the game names, such as the craft hint over a station; the save repairs name them
// only as what old ids become.
Names ZombieCraftsOfTheCode() {
    static const std::regex named(R"re("([a-z][a-z0-9_]*_zombie_craft)")re");
    Names crafts;
    for (const ShippedContent::SourceText& found : ShippedContent::SourceTexts(named)) {
        if (!found.where.starts_with("SaveCodeFixes")) crafts.insert(found.text);
    }
    return crafts;
}

TEST_F(CraftLinksTest, EveryZombieCraftThatTheCodeNamesIsACraftOfTheBalance) {
    Names shipped;
    for (const Document& row : CraftRows()) shipped.insert(row["id"].AsText());
    ASSERT_GE(shipped.size(), 20u);
    const Names named = ZombieCraftsOfTheCode();
    ASSERT_GE(named.size(), 5u);
    for (const std::string& craft : named) {
        if (std::ranges::find(NOT_YET_SHIPPED_CRAFTS, craft) != std::end(NOT_YET_SHIPPED_CRAFTS)) continue;
        EXPECT_TRUE(shipped.contains(craft)) << craft << ", named by the code, is no craft of the balance";
    }
}

// A site's craft that the hint does not know shows the status worked out for the keeper, who has no tool.
TEST_F(CraftLinksTest, EveryCraftOfAZombieWorkSiteIsOneTheCodeKnowsAsAZombieCraft) {
    const Names stations = ZombieSiteStations();
    ASSERT_GE(stations.size(), 5u);
    const Names named = ZombieCraftsOfTheCode();
    int siteCrafts = 0;
    for (const Document& row : CraftRows()) {
        for (const Document& station : row["craftsIn"]) {
            if (!stations.contains(station.AsText())) continue;
            ++siteCrafts;
            EXPECT_TRUE(named.contains(row["id"].AsText()))
                << row["id"].AsText() << " at " << station.AsText() << " is no zombie craft the code knows";
        }
    }
    EXPECT_GE(siteCrafts, 5);
}

}  // namespace
}  // namespace hollowmere
