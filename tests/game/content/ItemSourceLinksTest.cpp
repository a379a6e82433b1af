#include <algorithm>
#include <map>
#include <set>

#include "support/SceneTest.h"
#include "support/game/ShippedContent.h"

namespace hollowmere {
namespace {

using Names = std::set<std::string>;
using ItemSourceLinksTest = SceneTest;

// The fields by which the content gives an item: what crafts, deaths, fights, sermons, bodies and vendors yield,
// and what the world, the keeper and the objects start with.
constexpr std::string_view GIVING_FIELDS[] = {"outputItems",
                                              "addItemsToWgoOnFinish",
                                              "dropItemsOnBuildingFinished",
                                              "deathChanceItems",
                                              "rewards",
                                              "successRewardItem",
                                              "fishId",
                                              "parts",
                                              "pocket",
                                              "burialReward",
                                              "linkedBodyItemId",
                                              "vendorProducts",
                                              "newProducts",
                                              "startItems"};

// The rule functions that put an item into the world or into an inventory, by its id.
constexpr std::string_view GIVING_CALLS[] = {"DropItem", "AddItemToWgoInv", "AddItemToCrowNest"};

// An item's id in one of the forms the balance writes it: "plank", "plank=6", "bread:1", "bread:1=5".
std::string ItemIdIn(std::string_view text) { return std::string(text.substr(0, text.find('='))); }

// Every scalar and every map key below a field's value, as item ids.
void CollectItemIds(const Document& value, Names& ids) {
    if (value.IsScalar()) ids.insert(ItemIdIn(value.AsText()));
    for (const Document& entry : value) {
        if (value.IsMap()) ids.insert(ItemIdIn(entry.Key()));
        CollectItemIds(entry, ids);
    }
}

Names ItemsGivenByTheContent() {
    Names given;
    for (std::string_view folder : {"balance", "config", "templates", "scenes"}) {
        for (const Document& file : ShippedContent::YamlFiles(folder)) {
            for (std::string_view field : GIVING_FIELDS)
                ShippedContent::ForEachValueOf(file, field,
                                               [&](const Document& value) { CollectItemIds(value, given); });
        }
    }
    for (std::string_view call : GIVING_CALLS) {
        for (const std::string& item : ShippedContent::ArgumentsOfCalls(call)) given.insert(item);
    }
    // A brewed formula yields the potion of its name.
    const Names formulas = ShippedContent::TextsOf(ShippedContent::YamlFiles("balance/alchemy_formulas"), "id");
    given.insert(formulas.begin(), formulas.end());
    return given;
}

// The items that the code itself makes, by their ids written out or by the constants that hold them.
Names ItemsMadeByTheCode() {
    std::map<std::string, std::string> constants;
    const std::regex constant(R"re(([A-Z][A-Z0-9_]+)(?:\[\])?\s*=\s*"([a-z0-9_]+)")re");
    for (const auto& found : ShippedContent::SourceTexts(constant)) constants[found.text] = found.value;
    Names made;
    const std::regex byId(R"re(New<Item>\(\s*(?:std::string\()?"([a-z0-9_]+)")re");
    for (const auto& found : ShippedContent::SourceTexts(byId)) made.insert(found.text);
    const std::regex byConstant(R"re(New<Item>\(\s*(?:std::string\()?(?:\w+::)*([A-Z][A-Z0-9_]+))re");
    for (const auto& found : ShippedContent::SourceTexts(byConstant, "New<Item>")) {
        if (constants.contains(found.text)) made.insert(constants[found.text]);
    }
    return made;
}

// A preparation built at the fight's build desk counts as an item of its object's id, which the fighting places take.
Names PreparationsBuilt() {
    Names built;
    for (const Document& file : ShippedContent::YamlFiles("balance/buildings")) {
        for (const Document& list : file) {
            for (const Document& building : list) {
                if (building["buildingMode"].AsText() == "FightBuilding") built.insert(building["wgoId"].AsText());
            }
        }
    }
    return built;
}

// The fields by which the content asks for an item: what crafts, buildings, orders and stations take, what baits and
// fertilizes, and the arms that squads are given. A character's own arms, worn when it carries none, need no source.
constexpr std::string_view NEEDING_FIELDS[] = {"needItems",        "needItemsFromWgo", "itemId",     "fuelItemId",
                                               "fertilizerItemId", "baitMod",          "weaponsIds", "armorsIds"};

// The kinds of item that the resurrection and embalming windows offer of whatever the keeper has.
constexpr std::string_view OFFERED_KINDS[] = {"Collar", "Embalm"};

Names ItemsAskedFor() {
    Names asked;
    for (std::string_view folder : {"balance", "config", "templates"}) {
        for (const Document& file : ShippedContent::YamlFiles(folder)) {
            for (std::string_view field : NEEDING_FIELDS)
                ShippedContent::ForEachValueOf(file, field,
                                               [&](const Document& value) { CollectItemIds(value, asked); });
        }
    }
    for (const Document& file : ShippedContent::YamlFiles("balance/items")) {
        for (const Document& list : file) {
            for (const Document& item : list) {
                const std::string kind = item["type"].AsText();
                if (std::ranges::find(OFFERED_KINDS, kind) != std::end(OFFERED_KINDS))
                    asked.insert(item["id"].AsText());
            }
        }
    }
    return asked;
}

// Every item that the game asks the keeper for, or hands to its characters, can be had in the shipped game: made,
// bought, dropped, found or given.
TEST_F(ItemSourceLinksTest, EveryItemThatTheGameAsksForCanBeHad) {
    Names sources = ItemsGivenByTheContent();
    const Names ofTheCode = ItemsMadeByTheCode();
    sources.insert(ofTheCode.begin(), ofTheCode.end());
    const Names built = PreparationsBuilt();
    sources.insert(built.begin(), built.end());
    const Names items = ShippedContent::TextsOf(ShippedContent::YamlFiles("balance/items"), "id");
    const Names asked = ItemsAskedFor();
    ASSERT_GE(asked.size(), 20u);
    for (const std::string& item : asked) {
        if (items.contains(item)) EXPECT_TRUE(sources.contains(item)) << item << " is asked for but can't be had";
    }
}

}  // namespace
}  // namespace hollowmere
