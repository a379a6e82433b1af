#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <vector>

#include "game/town/VendorSystem.h"
#include "support/SceneTest.h"
#include "support/game/ShippedContent.h"

namespace hollowmere {
namespace {

using Names = std::set<std::string>;
using RenewableSourcesTest = SceneTest;

// What the world starts with, the fights' spoils and the quests' rewards come once. A keeper who plays on needs every
// good that the game spends from a source that gives again: a vendor who keeps it at every tier from the first that
// has it, a craft whose own needs give again, a work site, the bodies that the village brings each week, the pond, a
// tree that grows back or an object that is worked again and again. A vendor's ware counts only where the end of day
// brings it back once the keeper has bought the whole stock.

std::string ItemIdIn(std::string_view text) {
    std::string id(text.substr(0, text.find('=')));
    id = id.substr(0, id.find(' '));
    return id;
}

// Every scalar and every map key below a value, as item ids; the counts of rows such as [plank, 2] are left out.
void CollectItemIds(const Document& value, Names& ids) {
    if (value.IsText() && !value.AsText().empty()) ids.insert(ItemIdIn(value.AsText()));
    for (const Document& entry : value) {
        if (value.IsMap()) ids.insert(ItemIdIn(entry.Key()));
        CollectItemIds(entry, ids);
    }
}

Names ItemIdsOf(const Document& row, std::string_view field) {
    Names ids;
    CollectItemIds(row[field], ids);
    return ids;
}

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

int IntOf(const Document& row, std::string_view field) { return row[field].IsNull() ? 0 : row[field].AsInt(); }

bool IsSet(const Document& row, std::string_view field) { return !row[field].IsNull() && row[field].AsBool(); }

// The items of the balance with the groups they belong to, a star item such as "bread:1" in the group "bread".
class ItemTable {
public:
    ItemTable() {
        for (const Document& row : BalanceRows("itemDefs")) {
            const std::string id = row["id"].AsText();
            rows.emplace(id, row);
            if (const auto star = id.find(':'); star != std::string::npos) groups[id.substr(0, star)].insert(id);
            for (const std::string& group : ItemIdsOf(row, "itemGroupIds")) groups[group].insert(id);
        }
    }

    bool IsItem(const std::string& id) const { return rows.contains(id); }
    const Document& Row(const std::string& id) const { return rows.at(id); }
    const std::map<std::string, Document>& All() const { return rows; }

    // A need names an item, or else a group of which any item will do.
    bool IsMet(const std::string& need, const Names& renewable) const {
        if (IsItem(need)) return renewable.contains(need);
        const auto group = groups.find(need);
        return group != groups.end() &&
               std::ranges::any_of(group->second, [&](const std::string& id) { return renewable.contains(id); });
    }

private:
    std::map<std::string, Document> rows;
    std::map<std::string, Names> groups;
};

// Whether the vendor's end of day buys a product back from the bank once its stock is gone.
bool IsRestockedWhenSoldOut(const Document& product, const ItemTable& items) {
    const std::string id = product["itemId"].AsText();
    const bool staticCost = items.IsItem(id) && IsSet(items.Row(id), "isStaticCost");
    return Vendor::CalcPurchaseCountAtTheEndOfDay(0, IntOf(product, "baseCount"), staticCost) > 0;
}

// What a vendor sells, or buys, at each of its tiers; with a table of items, only what comes back once sold out.
std::vector<Names> OfferedByTier(const Document& vendor, std::string_view refusedField,
                                 const ItemTable* restockedFrom = nullptr) {
    std::vector<Names> tiers;
    for (const Document& tier : vendor["tierDataList"]) {
        Names offered;
        for (const Document& product : tier["vendorProducts"]) {
            if (!restockedFrom || IsRestockedWhenSoldOut(product, *restockedFrom))
                offered.insert(product["itemId"].AsText());
        }
        for (const std::string& refused : ItemIdsOf(tier, refusedField)) offered.erase(refused);
        tiers.push_back(offered);
    }
    return tiers;
}

// What a vendor sells again and again at every one of its tiers from the first that has it on.
Names RestockedByEveryTierFromItsFirst(const Document& vendor, const ItemTable& items) {
    const std::vector<Names> tiers = OfferedByTier(vendor, "notSelling", &items);
    Names kept;
    for (auto first = tiers.begin(); first != tiers.end(); ++first) {
        for (const std::string& id : *first) {
            if (std::all_of(first, tiers.end(), [&](const Names& tier) { return tier.contains(id); })) kept.insert(id);
        }
    }
    return kept;
}

// What a vendor keeps from his first tier to his last.
Names KeptByEveryTier(const Document& vendor, std::string_view refusedField) {
    const std::vector<Names> tiers = OfferedByTier(vendor, refusedField);
    Names kept = tiers.empty() ? Names{} : tiers.front();
    std::erase_if(kept, [&](const std::string& id) {
        return !std::ranges::all_of(tiers, [&](const Names& tier) { return tier.contains(id); });
    });
    return kept;
}

const Document* Vendor(std::string_view id) {
    static const std::vector<Document> vendors = BalanceRows("vendorDefs");
    for (const Document& vendor : vendors) {
        if (vendor["id"].AsText() == id) return &vendor;
    }
    return nullptr;
}

// Objects that come back once they are gone: a felled tree grows again, and some are worked again and again.
Names ObjectsThatComeBack() {
    Names objects = ShippedContent::TextsOf(ShippedContent::YamlFiles("spawners"), "variations");
    for (const Document& row : BalanceRows("wgoDefs")) {
        if (IsSet(row, "reviveOnDie")) objects.insert(row["id"].AsText());
    }
    return objects;
}

// What the arguments of the item-giving rules of an object's death name.
Names ItemsGivenOnDeath(const Document& wgo) {
    Names given = ItemIdsOf(wgo, "deathChanceItems");
    static const std::regex call(R"re((?:AddItemToWgoInv|DropItem)\("([a-z0-9_:]+)")re");
    for (const Document& rule : wgo["executeOnDeath"]) {
        const std::string text = rule.AsText();
        for (std::sregex_iterator found(text.begin(), text.end(), call); found != std::sregex_iterator(); ++found)
            given.insert((*found)[1].str());
    }
    return given;
}

// A rune colour of the alchemy and the fields that name it on an item and on a formula.
constexpr std::string_view RUNE_FIELDS[] = {"runesRed", "runesGreen", "runesBlue"};

// The goods that always give again, whatever else the keeper has.
Names UnconditionalSources(const ItemTable& items) {
    Names sources;
    for (const Document& vendor : BalanceRows("vendorDefs")) {
        const Names sold = RestockedByEveryTierFromItsFirst(vendor, items);
        sources.insert(sold.begin(), sold.end());
    }
    for (const Document& fishing : BalanceRows("fishingDefs")) sources.insert(fishing["fishId"].AsText());
    for (const Document& body : BalanceRows("bodyDefs")) {
        for (const char* field : {"pocket", "burialReward", "parts", "linkedBodyItemId"}) {
            const Names given = ItemIdsOf(body, field);
            sources.insert(given.begin(), given.end());
        }
    }
    const Names comeBack = ObjectsThatComeBack();
    for (const Document& wgo : BalanceRows("wgoDefs")) {
        if (!comeBack.contains(wgo["id"].AsText())) continue;
        const Names given = ItemsGivenOnDeath(wgo);
        sources.insert(given.begin(), given.end());
    }
    // A preparation built at a fight's build desk stands ready in every fight.
    for (const Document& building : BalanceRows("buildingDefs")) {
        if (building["buildingMode"].AsText() == "FightBuilding") sources.insert(building["wgoId"].AsText());
    }
    return sources;
}

// A recipe that gives again as long as its needs do.
struct Recipe {
    std::string id;
    Names needs;
    Names gives;
    int knowledge[3] = {};  // red, green, blue
};

std::vector<Recipe> RepeatableRecipes() {
    std::vector<Recipe> recipes;
    for (const Document& craft : BalanceRows("craftDefs")) {
        if (IsSet(craft, "isOneTimeCraft")) continue;
        Recipe recipe{craft["id"].AsText()};
        for (const char* field : {"needItems", "needItemsFromWgo"}) {
            const Names needs = ItemIdsOf(craft, field);
            recipe.needs.insert(needs.begin(), needs.end());
        }
        for (const char* field : {"outputItems", "addItemsToWgoOnFinish"}) {
            const Names gives = ItemIdsOf(craft, field);
            recipe.gives.insert(gives.begin(), gives.end());
        }
        recipe.knowledge[0] = IntOf(craft, "techRed");
        recipe.knowledge[1] = IntOf(craft, "techGreen");
        recipe.knowledge[2] = IntOf(craft, "techBlue");
        recipes.push_back(recipe);
    }
    for (const Document& sermon : BalanceRows("sermonDefs")) {
        Recipe recipe{sermon["id"].AsText(), {sermon["id"].AsText()}, ItemIdsOf(sermon, "successRewardItem")};
        recipes.push_back(recipe);
    }
    for (const Document& survey : BalanceRows("surveyDefs")) {
        if (!IsSet(survey, "isScienceFuelCraft")) continue;
        Recipe recipe{survey["id"].AsText(), ItemIdsOf(survey, "needItems")};
        recipe.knowledge[0] = IntOf(survey, "techRed");
        recipe.knowledge[1] = IntOf(survey, "techGreen");
        recipe.knowledge[2] = IntOf(survey, "techBlue");
        recipes.push_back(recipe);
    }
    return recipes;
}

// A formula brews again while there are flasks and an ingredient that gives again for each of its rune colours.
bool IsBrewable(const Document& formula, const ItemTable& items, const Names& renewable) {
    if (!renewable.contains("alchemy_flask")) return false;
    for (std::string_view rune : RUNE_FIELDS) {
        if (IntOf(formula, rune) == 0) continue;
        const bool carried = std::ranges::any_of(items.All(), [&](const auto& item) {
            return renewable.contains(item.first) && IsSet(item.second, "canBeUsedInAlchemy") &&
                   IntOf(item.second, rune) > 0;
        });
        if (!carried) return false;
    }
    return true;
}

// The goods that give again, grown from the unconditional ones until no recipe adds more.
Names RenewableGoods(const ItemTable& items) {
    Names renewable = UnconditionalSources(items);
    const std::vector<Recipe> recipes = RepeatableRecipes();
    const std::vector<Document> formulas = BalanceRows("alchemyFormulaDefs");
    for (size_t before = 0; before != renewable.size();) {
        before = renewable.size();
        for (const Recipe& recipe : recipes) {
            const bool met = std::ranges::all_of(recipe.needs,
                                                 [&](const std::string& need) { return items.IsMet(need, renewable); });
            if (met) renewable.insert(recipe.gives.begin(), recipe.gives.end());
        }
        for (const Document& formula : formulas) {
            if (IsBrewable(formula, items, renewable)) renewable.insert(formula["id"].AsText());
        }
    }
    return renewable;
}

// Every good that a craft, a station, a study, a sermon, an order, a building, a bait, a fertilizer or a price spends.
Names GoodsSpent() {
    Names spent;
    const auto add = [&](std::string_view list, std::initializer_list<const char*> fields) {
        for (const Document& row : BalanceRows(list)) {
            for (const char* field : fields) {
                const Names ids = ItemIdsOf(row, field);
                spent.insert(ids.begin(), ids.end());
            }
        }
    };
    add("craftDefs", {"needItems", "needItemsFromWgo"});
    add("surveyDefs", {"needItems"});
    add("buildingDefs", {"needItems"});
    add("vendorOrderDefs", {"itemId"});
    add("wgoDefs", {"fuelItemId", "fuelItemId2", "fertilizerItemId"});
    add("fishingDefs", {"baitMod"});
    add("mercenariesDefs", {"needItems"});
    for (const Document& sermon : BalanceRows("sermonDefs")) spent.insert(sermon["id"].AsText());
    if (!BalanceRows("alchemyFormulaDefs").empty()) spent.insert("alchemy_flask");
    return spent;
}

TEST_F(RenewableSourcesTest, EveryGoodThatTheGameSpendsCanBeHadAgain) {
    const ItemTable items;
    const Names renewable = RenewableGoods(items);
    const Names spent = GoodsSpent();
    ASSERT_GE(spent.size(), 25u);
    for (const std::string& good : spent) {
        if (good.empty() || good == "no_bait") continue;
        EXPECT_TRUE(items.IsMet(good, renewable)) << good << " is spent but nothing gives it again";
    }
}

// A keeper who buys the whole stock of a ware finds it again on a later day, at every tier that sells it: a base
// count of one never comes back, since the end of day rounds its share of a single unit down to nothing.
TEST_F(RenewableSourcesTest, EveryWareOnSaleComesBackOnceSoldOut) {
    const ItemTable items;
    int wares = 0;
    for (const Document& vendor : BalanceRows("vendorDefs")) {
        int tierNumber = 0;
        for (const Document& tier : vendor["tierDataList"]) {
            ++tierNumber;
            const Names refused = ItemIdsOf(tier, "notSelling");
            for (const Document& product : tier["vendorProducts"]) {
                if (refused.contains(product["itemId"].AsText())) continue;
                ++wares;
                EXPECT_TRUE(IsRestockedWhenSoldOut(product, items))
                    << vendor["id"].AsText() << " tier " << tierNumber << ": " << product["itemId"].AsText()
                    << " never comes back once bought up (base count " << IntOf(product, "baseCount") << ")";
            }
        }
    }
    EXPECT_GE(wares, 30);
}

// The meals a keeper cooks, the fish he catches and the potions he brews, from goods that give again, find a buyer
// at every tier of some trader: from the second week his work is where his coin comes from.
TEST_F(RenewableSourcesTest, TheKeepersWorkFindsABuyer) {
    const ItemTable items;
    const Names renewable = RenewableGoods(items);
    Names made;
    for (const Recipe& recipe : RepeatableRecipes()) {
        const bool met =
            std::ranges::all_of(recipe.needs, [&](const std::string& need) { return items.IsMet(need, renewable); });
        if (met) made.insert(recipe.gives.begin(), recipe.gives.end());
    }
    Names bought;
    for (const Document& vendor : BalanceRows("vendorDefs")) {
        const Names kept = KeptByEveryTier(vendor, "notBuying");
        bought.insert(kept.begin(), kept.end());
    }
    std::erase_if(made,
                  [&](const std::string& good) { return !items.IsItem(good) || !IsSet(items.Row(good), "canBeUsed"); });
    for (const Document& fishing : BalanceRows("fishingDefs")) made.insert(fishing["fishId"].AsText());
    for (const Document& formula : BalanceRows("alchemyFormulaDefs")) made.insert(formula["id"].AsText());
    ASSERT_GE(made.size(), 5u);
    for (const std::string& good : made) EXPECT_TRUE(bought.contains(good)) << good << " is made but no trader buys it";
}

// The resurrection takes a collar, the embalming table herbs or a tonic, and a grave a cross and a fence: some
// good of each kind gives again.
TEST_F(RenewableSourcesTest, EveryKindThatAStationTakesCanBeHadAgain) {
    const ItemTable items;
    const Names renewable = RenewableGoods(items);
    for (const char* kind : {"Collar", "Embalm"}) {
        const bool had = std::ranges::any_of(items.All(), [&](const auto& item) {
            return item.second["type"].AsText() == kind && renewable.contains(item.first);
        });
        EXPECT_TRUE(had) << "no " << kind << " gives again";
    }
    for (const char* group : {"gravetop", "gravebot"}) EXPECT_TRUE(items.IsMet(group, renewable)) << group;
}

// Every colour of knowledge that a tech asks for is paid again by some repeatable work.
TEST_F(RenewableSourcesTest, EveryKnowledgeThatATechAsksForCanBeEarnedAgain) {
    const ItemTable items;
    const Names renewable = RenewableGoods(items);
    bool paid[3] = {};
    for (const Recipe& recipe : RepeatableRecipes()) {
        const bool met =
            std::ranges::all_of(recipe.needs, [&](const std::string& need) { return items.IsMet(need, renewable); });
        for (int colour = 0; colour < 3; ++colour) paid[colour] |= met && recipe.knowledge[colour] > 0;
    }
    const Names comeBack = ObjectsThatComeBack();
    for (const Document& wgo : BalanceRows("wgoDefs")) {
        if (!comeBack.contains(wgo["id"].AsText())) continue;
        paid[0] |= IntOf(wgo, "techRed") > 0;
        paid[1] |= IntOf(wgo, "techGreen") > 0;
        paid[2] |= IntOf(wgo, "techBlue") > 0;
    }
    const char* colours[] = {"red", "green", "blue"};
    const char* prices[] = {"redSpheresPrice", "greenSpheresPrice", "blueSpheresPrice"};
    for (const Document& tech : BalanceRows("techDefs")) {
        for (int colour = 0; colour < 3; ++colour) {
            if (IntOf(tech, prices[colour]) > 0)
                EXPECT_TRUE(paid[colour])
                    << tech["id"].AsText() << " asks for " << colours[colour] << " knowledge that nothing pays again";
        }
    }
}

// Where a description says that the pedlar buys or sells a good, he does so at every one of his tiers.
TEST_F(RenewableSourcesTest, WhatTheTextsSayThePedlarTradesHeTrades) {
    const Document* pedlar = Vendor("pedlar");
    ASSERT_TRUE(pedlar);
    const Names sells = KeptByEveryTier(*pedlar, "notSelling");
    const Names buys = KeptByEveryTier(*pedlar, "notBuying");
    const ItemTable items;
    int promises = 0;
    for (const Document& file : ShippedContent::YamlFiles("texts/en")) {
        for (const Document& text : file) {
            const std::string& key = text.Key();
            if (!key.ends_with("_d")) continue;
            const std::string item = key.substr(0, key.size() - 2);
            if (!items.IsItem(item)) continue;
            const std::string& said = text.AsText();
            if (said.find("pedlar buys") != std::string::npos) {
                ++promises;
                EXPECT_TRUE(buys.contains(item)) << item << ": " << said;
            }
            if (said.find("pedlar sells") != std::string::npos) {
                ++promises;
                EXPECT_TRUE(sells.contains(item)) << item << ": " << said;
            }
        }
    }
    EXPECT_GE(promises, 2);
}

}  // namespace
}  // namespace hollowmere
