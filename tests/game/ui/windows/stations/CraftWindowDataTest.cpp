/*
 * Checks how the craft window's record sorts crafts into tabs, lists them for display and decides
 * whether queueing is off. The crafts are made by hand, so no balance is loaded; SortCraftsByTabs
 * has to run after AllCrafts is set, because the tabs are built from it.
 */
#include <gtest/gtest.h>

#include "game/definitions/CraftDef.h"
#include "game/ui/windows/stations/UICraftWindow.h"

namespace hollowmere {
namespace {

// An empty tab puts the craft in the default tab; an extension id keeps it out of the tabs
// altogether.
Ref<CraftDef> Craft(std::string id, std::string tab = {}, std::string extension = {}) {
    const auto craft = New<CraftDef>();
    craft->id = std::move(id);
    craft->tabId = std::move(tab);
    craft->extensionNeedId = std::move(extension);
    return craft;
}

List<std::string> Ids(const UIBaseCraftWindowData::CraftList& crafts) {
    List<std::string> ids;
    for (const Ref<CraftDef>& craft : crafts) ids.Add(craft->id);
    return ids;
}

List<std::string> TabIds(const UIBaseCraftWindowData& record) {
    List<std::string> tabs;
    for (const UIBaseCraftWindowData::CraftGroup& group : record.CraftsByTabs) tabs.Add(group.first);
    return tabs;
}

TEST(CraftWindowData, TabsKeepTheOrderOfTheirFirstCraftBehindTheDefaultTabAndLeaveExtensionCraftsOut) {
    UIBaseCraftWindowData record;
    // The plank comes second but its default tab is listed first. The saw opens "tools" before the
    // bench opens "furniture", the axe joins the saw, and the lamp needs an extension and appears
    // in no tab.
    record.AllCrafts = {Craft("saw", "tools"), Craft("plank"), Craft("bench", "furniture"), Craft("axe", "tools"),
                        Craft("lamp", {}, "lamp_stand")};
    record.SortCraftsByTabs();

    EXPECT_EQ(TabIds(record), (List<std::string>{"default_tab", "tools", "furniture"}));
    EXPECT_EQ(Ids(record.CraftsByTabs[0].second), List<std::string>{"plank"});
    EXPECT_EQ(Ids(record.CraftsByTabs[1].second), (List<std::string>{"saw", "axe"}));

    // Sorting the same record again must start afresh, or the plank would remain in the default
    // tab.
    record.AllCrafts = {Craft("saw", "tools")};
    record.SortCraftsByTabs();
    EXPECT_TRUE(record.CraftsByTabs[0].second.IsEmpty()) << "the default tab stays, empty";
}

TEST(CraftWindowData, ACraftInATabAndAnExtensionIsListedOnceAndQueueingIsOffOnlyWhenEveryCraftSaysSo) {
    UIBaseCraftWindowData record;
    // "Every craft" would hold for an empty list, so that case has to answer false by itself.
    EXPECT_FALSE(record.IsAddToQueueDisabledForAllCrafts()) << "nothing listed";

    const Ref<CraftDef> shared = Craft("shelf");
    const Ref<CraftDef> instant = Craft("sweep");
    instant->skipQueue = true;
    record.AllCrafts = {shared, instant};
    record.SortCraftsByTabs();
    record.ExtensionCrafts.Add({"carving_table", {shared}});

    EXPECT_EQ(Ids(record.EnumerateDisplayedCrafts()), (List<std::string>{"shelf", "sweep"}));
    EXPECT_FALSE(record.IsAddToQueueDisabledForAllCrafts());
    // The other craft never gets this flag; its skipQueue counts as having queueing off too.
    shared->isAddToQueueDisabled = true;
    EXPECT_TRUE(record.IsAddToQueueDisabledForAllCrafts());
}

}  // namespace
}  // namespace hollowmere
