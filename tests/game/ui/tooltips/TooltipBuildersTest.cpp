/*
 * Checks the functions that turn game definitions into the records a tooltip bubble shows. Most
 * tests fill a Records list, pick out its text through Lines or LineContaining, and compare that
 * with localized names and with the styles of the live tooltip. Some items and crafts are made on
 * the spot and others come from the shipped balance, so several expected numbers and names depend
 * on the content. Two tests show a real bubble instead: they give a widget its data, call the show
 * function, and step before they read the bubble.
 */
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>

#include "engine/core/text/Strings.h"
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/CraftDef.h"
#include "game/definitions/DefinitionQueries.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/PerkDef.h"
#include "game/definitions/WGODef.h"
#include "game/expressions/MireExpression.h"
#include "game/items/Item.h"
#include "game/items/NeedItemData.h"
#include "game/items/OutputItems.h"
#include "game/town/VendorSystem.h"
#include "game/ui/framework/TextStyle.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/windows/MireWidgetContainer.h"
#include "game/ui/tooltips/LinkedEntityWidget.h"
#include "game/ui/tooltips/UITooltip.h"
#include "game/ui/tooltips/widgets/UITooltipTextWidget.h"
#include "game/ui/windows/inventory/UIVendorOrderWidget.h"
#include "support/LogCapture.h"
#include "support/game/ShippedContent.h"
#include "support/game/WindowTest.h"

namespace hollowmere {
namespace {

// The builders on the shipped balance and the shipped tooltip, with English texts.
class TooltipBuildersTest : public WindowTest {
protected:
    static Ref<UITooltip> Tooltip() { return UITooltip::Instance(); }

    // Keeps the order of the records but leaves out those that hold no text, such as separators.
    // An index into this list is therefore not an index into the records.
    static List<std::string> Lines(const UITooltip::Records& records) {
        List<std::string> lines;
        for (const Ref<MireWidgetDataBase>& record : records) {
            if (const Ref<UITooltipTextWidgetData> line = As<UITooltipTextWidgetData>(record)) lines.Add(line->Text);
        }
        return lines;
    }

    // Gives the first match, or an empty string when no line has the part. Tests rely on both: an
    // empty result means that the line is absent, and a list used twice must be cleared first or
    // the old line is found.
    static std::string LineContaining(const UITooltip::Records& records, std::string_view part) {
        for (const std::string& line : Lines(records)) {
            if (line.find(part) != std::string::npos) return line;
        }
        return {};
    }

    static Ref<ItemDef> Item(std::string id) {
        const Ref<ItemDef> item = New<ItemDef>();
        item->id = std::move(id);
        return item;
    }

    // The value is the source text of an expression, so "-3" is parsed as one and not stored as a
    // number.
    static void GiveOnUse(const Ref<ItemDef>& item, std::string res, std::string value) {
        ExpressionGameRes gain;
        gain.name = std::move(res);
        gain.expression = New<MireExpression>(value);
        item->gameResOnUse.Add(gain);
    }
};

TEST_F(TooltipBuildersTest, OnUseValuesTakeTheLookOfTheirSigns) {
    // Equal ends give a single number, as 2 and 2 give "+2". A range signs its lower end, and its
    // upper end gets a plus only after a negative lower one: 1 to 4 reads "+1-4", but -1 to 3
    // reads "-1-+3". Both ends positive take the green style, both negative the red, and mixed
    // signs the plain description style. Insanity takes the black style whatever the sign.
    const struct {
        int min, max;
        bool isInsanity;
        std::string text;
        // A pointer to a member, so the table names a style without holding it; the style itself
        // is read from the live tooltip inside the loop.
        Ref<TextStyle> UITooltip::* style;
    } cases[] = {
        {2, 2, false, "+2", &UITooltip::greenEffectTextStyle},
        {1, 4, false, "+1-4", &UITooltip::greenEffectTextStyle},
        {-1, 3, false, "-1-+3", &UITooltip::descriptionTextStyle},
        {-4, -2, false, "-4--2", &UITooltip::redEffectTextStyle},
        {-3, -3, false, "-3", &UITooltip::redEffectTextStyle},
        {5, 5, true, "+5", &UITooltip::blackEffectTextStyle},
        {-5, -1, true, "-5--1", &UITooltip::blackEffectTextStyle},
    };
    for (const auto& each : cases) {
        const Ref<TextStyle> style = (*Tooltip()).*(each.style);
        ASSERT_TRUE(style);
        // Only the number is styled. The leading "*" stays outside the style but inside the NOBR
        // wrapping.
        EXPECT_EQ(UITooltip::FormatOnUseResRange("*", each.min, each.max, each.isInsanity),
                  UIExtensions::NOBR("*" + style->ApplyStyleToString(each.text)))
            << each.min << ".." << each.max;
    }
}

TEST_F(TooltipBuildersTest, ANumberThatDiffersBetweenQualitiesReadsAsARange) {
    // A tool's energy on use is a cost, given here as a negative number and shown without its
    // sign: -3 and -5 read as "3-5".
    const auto tool = [&](const std::string& id, const std::string& energy) {
        const Ref<ItemDef> item = Item(id);
        item->isTool = true;
        GiveOnUse(item, "energy", energy);
        return item;
    };
    const Ref<ItemDef> worn = tool("saw:1", "-3");
    const Ref<ItemDef> fine = tool("saw:2", "-5");
    UITooltip::Records records;
    // The list holds the variants to compare, the item itself among them.
    UITooltip::AddItemEffectWidgets(records, worn, {worn, fine});
    const std::string energy = LineContaining(records, Localized("ui_energy_cons"));
    EXPECT_NE(energy.find(Tooltip()->descriptionTextStyle->ApplyStyleToString("3-5")), std::string::npos) << energy;

    // A variant that is not a tool differs in more than numbers, so only the item itself counts.
    const Ref<ItemDef> odd = Item("saw:3");
    GiveOnUse(odd, "energy", "-9");
    // The builder appends to the list, so without this the search below would find the earlier
    // range line first.
    records.Clear();
    UITooltip::AddItemEffectWidgets(records, worn, {worn, odd});
    EXPECT_NE(LineContaining(records, Localized("ui_energy_cons"))
                  .find(Tooltip()->descriptionTextStyle->ApplyStyleToString("3")),
              std::string::npos);
}

// Faith keeps the panic reduction machine going for one day, a calm potion for three.
TEST_F(TooltipBuildersTest, AMachinesLoadTellsItsDaysInTheRightNumber) {
    for (const auto& [itemId, expected] : {std::pair{"faith", "Keeps the machine going for a day"},
                                           std::pair{"calm_potion", "Keeps the machine going for 3 days"}}) {
        UITooltip::Records records;
        UITooltip::TryAddPrMachineLoadDaysWidget(records, GameBalance::Me()->GetDataOrNull<ItemDef>(itemId));
        // Compares the whole list of texts, so an additional line fails as well as a wrong one.
        EXPECT_EQ(Lines(records), List<std::string>{expected}) << itemId;
    }
}

TEST_F(TooltipBuildersTest, ASeedNamesTheMasteryItNeedsWithoutAColon) {
    const Ref<ItemDef> seed = Item("turnip_seed");
    seed->isSeed = true;
    seed->talentType = "talent_green";
    seed->talentValue = 2;
    UITooltip::Records records;
    UITooltip::AddItemEffectWidgets(records, seed);
    const std::string line = LineContaining(records, Localized("item_tooltip_required_mastery"));
    // The icon must follow the label after a single space, which leaves no room for a colon.
    EXPECT_TRUE(
        line.starts_with(Localized("item_tooltip_required_mastery") + " " + UIExtensions::FontIcon("talent_green")))
        << line;
}

TEST_F(TooltipBuildersTest, EachPerkOfAFoodIsNamedOnceAfterItsEnergy) {
    const Ref<ItemDef> food = Item("feast");
    // Makes the food usable; the perks come from the AddPerk calls in the use expressions, in the
    // order in which they are added.
    food->canBeUsed = New<MireExpression>("true");
    GiveOnUse(food, "energy", "10");
    food->onUseExpressions.Add(New<MireExpression>("AddPerk(\"well_fed\")"));
    food->onUseExpressions.Add(New<MireExpression>("AddPerk(\"blessed\")"));
    UITooltip::Records records;
    UITooltip::AddItemEffectWidgets(records, food);
    const std::string line = LineContaining(records, Localized("ui_effect_on_use"));
    ASSERT_FALSE(line.empty());
    const size_t wellFed = line.find(Localized("well_fed"));
    const size_t blessed = line.find(Localized("blessed"));
    EXPECT_NE(wellFed, std::string::npos) << line;
    EXPECT_NE(blessed, std::string::npos) << line;
    EXPECT_LT(wellFed, blessed);
    // The search starts one past the first match, so it finds only a second naming.
    EXPECT_EQ(line.find(Localized("well_fed"), wellFed + 1), std::string::npos) << "named once";
    EXPECT_NE(line.find(", "), std::string::npos);
}

// An organ names the skulls it brings and a herb laid into a body the skulls it adds, as a number: a lone skull
// icon says nothing of it. Every shipped item that shows such a line is checked.
TEST_F(TooltipBuildersTest, OrgansAndEmbalmingGoodsCountTheirSkulls) {
    // Tags are taken out before looking for a digit, because a digit inside a tag, in the name of
    // an icon for instance, is not a number the player reads.
    const std::regex markup("<[^>]*>");
    const std::regex count("[0-9]");
    int checked = 0;
    for (const Ref<ItemDef>& item : GameBalance::Me()->itemDefs) {
        const bool isOrgan = item->IsInGroup("bodypart");
        const bool isEmbalming = item->type == ItemType::Embalm;
        if (!isOrgan && !isEmbalming) continue;
        // Items without skulls are passed over here and are not counted as checked.
        if (item->whiteSkulls == 0 && item->redSkulls == 0) continue;
        UITooltip::Records records;
        UITooltip::AddItemWidgets(records, item);
        // An item that is both a body part and an embalming good is looked up under the organ's
        // line.
        const std::string lineId = isOrgan ? "ui_skulls" : "ui_embalming_effect";
        const std::string header = Localized(lineId) + ":";
        const std::string line = LineContaining(records, header);
        // Must end the test on a missing line: the cut below starts after the header and needs it
        // to be there.
        ASSERT_FALSE(line.empty()) << item->id;
        const std::string figure = line.substr(line.find(header) + header.size());
        const std::string shown = std::regex_replace(figure, markup, "");
        EXPECT_TRUE(std::regex_search(shown, count)) << item->id << ": " << line;
        ++checked;
    }
    // Guards against a loop that passes because it skipped everything.
    EXPECT_GE(checked, 8) << "six organs and two herbs ship with skulls";
}

TEST_F(TooltipBuildersTest, ASermonItemTellsWhatPreachingNeedsAndGives) {
    const Ref<ItemDef> sermon = GameBalance::Me()->GetData<ItemDef>("sermon_plain");
    ASSERT_TRUE(sermon);
    UITooltip::Records records;
    UITooltip::AddItemWidgets(records, sermon);
    const List<std::string> lines = Lines(records);
    // The four fixed positions below are read by index, so a shorter list has to stop the test
    // here. The first line is the name, followed by what is needed to start, what is needed to
    // succeed, and the base reward.
    ASSERT_GE(lines.Count(), 4);
    EXPECT_EQ(lines[0], Localized("sermon_plain"));
    EXPECT_NE(lines[1].find(Localized("ui_sermon_tooltip_need_start")), std::string::npos);
    EXPECT_NE(lines[2].find(Localized("ui_sermon_tooltip_need_success")), std::string::npos);
    EXPECT_NE(lines[3].find(Localized("ui_sermon_tooltip_base_reward")), std::string::npos);
    const std::string blessing = LineContaining(records, Localized("ui_sermon_tooltip_buff"));
    EXPECT_NE(blessing.find("(5:00)"), std::string::npos) << blessing;
    const std::string basket = LineContaining(records, Localized("ui_sermon_tooltip_item"));
    EXPECT_TRUE(basket.ends_with(Localized("berries") + " x3")) << basket;
    // An empty result means that no line holds the description.
    EXPECT_EQ(LineContaining(records, Localized("sermon_plain_d")), "")
        << "a sermon shows its sermon, not its description";
}

TEST_F(TooltipBuildersTest, AMissingExtensionJoinsACraftedAtLineOrStandsAlone) {
    const Ref<CraftDef> craft = New<CraftDef>();
    craft->id = "plank_sawhorse";
    craft->extensionNeedId = "sawhorse";

    UITooltip::Records alone;
    // Built so that the axe's tooltip does not end in a crafted-at line; the extension then has
    // nothing to join and comes as records of its own.
    UITooltip::AddItemWidgets(alone, GameBalance::Me()->GetData<ItemDef>("axe"), true, {}, false, true);
    const int before = alone.Count();
    UITooltip::TryAddRequiredExtensionWidget(alone, craft, nullptr);
    // The separator holds no text and so does not appear in Lines, which is why the records are
    // counted here and the text is checked on its own.
    EXPECT_EQ(alone.Count(), before + 2) << "a separator, then the line";
    EXPECT_NE(Lines(alone).Last().find(Localized("required_extension")), std::string::npos);

    UITooltip::Records joined;
    UITooltip::AddItemWidgets(joined, GameBalance::Me()->GetData<ItemDef>("plank"));
    // The case rests on this: the line to be joined has to be the last text of the tooltip.
    ASSERT_NE(Lines(joined).Last().find(Localized("ui_crafted_at")), std::string::npos);
    const int lines = joined.Count();
    UITooltip::TryAddRequiredExtensionWidget(joined, craft, nullptr);
    EXPECT_EQ(joined.Count(), lines) << "the crafted-at line takes the extension in";
    const std::string last = Lines(joined).Last();
    EXPECT_NE(last.find(Localized("ui_crafted_at")), std::string::npos);
    // The extension is added to the same text after a line break, so the count of records stays
    // while the last text grows.
    EXPECT_NE(last.find("\n"), std::string::npos);
    EXPECT_NE(last.find(Localized("required_extension")), std::string::npos);
}

// The stations a crafted-at line names, by their ids; none when the tooltip has no such line.
std::set<std::string> StationsNamedIn(const std::string& line, const Ref<GameBalance>& balance) {
    // The tags go first, because the prefix is only accepted at the very start and the names are
    // compared as plain text.
    const std::string plain = std::regex_replace(line, std::regex("<[^>]*>"), "");
    const std::string prefix = Localized("ui_crafted_at") + ": ";
    std::set<std::string> named;
    if (!plain.starts_with(prefix)) return named;
    // Names are split at a comma and a space, so "A, B" gives A and B. A station name that itself
    // held ", " would come apart and match nothing.
    for (const std::string& name : Strings::Split(plain.substr(prefix.size()), ", ")) {
        for (const Ref<WGODef>& station : balance->wgoDefs) {
            // Goes on after a match on purpose: stations that share one displayed name are all
            // taken in, and the caller then checks each of them. A name that fits no station adds
            // nothing.
            if (Localized(station->id) == name) named.insert(station->id);
        }
    }
    return named;
}

// Compares whole ids, so a need for "carrot" does not count for "carrot:1". A craft without needs
// gives false.
bool Needs(const Ref<CraftDef>& craft, const std::string& itemId) {
    return craft->needItems.Any([&](const Ref<NeedItemData>& need) { return need->id == itemId; });
}

// Looks at the craft's own output and at what it puts into the place at its start and at its
// finish. The chance of an output is not looked at, so a rare one counts like a certain one.
bool Yields(const Ref<CraftDef>& craft, const std::string& itemId) {
    for (const Ref<OutputItems>& outputs :
         {craft->outputItems, craft->addItemsToWgoOnStart, craft->addItemsToWgoOnFinish}) {
        for (const Ref<ChanceOutputItem>& output : DefinitionQueries::RowsOf(outputs)) {
            if (output->id == itemId) return true;
        }
    }
    return false;
}

// Where the keeper puts an item in, as he sows a seed in a bed or sets a cross on a grave, and gets the same item back
// out, that place gives it back: it makes it only where one of its crafts turns other goods into it.
bool OnlyGivesItBack(const Ref<GameBalance>& balance, const std::string& stationId, const std::string& itemId) {
    bool takenIn = false;
    bool madeFromOtherGoods = false;
    for (const Ref<CraftDef>& craft : balance->craftDefs) {
        const bool atTheStation = craft->craftsIn.Contains(stationId);
        // An item goes into a place in two ways: a craft at the place uses it, or a craft uses it
        // up and leaves this place standing as the replacement. The second covers a seed sown
        // elsewhere that turns the bed into this one.
        if ((atTheStation || craft->replaceWgoId == stationId) && Needs(craft, itemId)) takenIn = true;
        // A craft without needs does not count as making the item, since it turns no other goods
        // into it. A craft that needs the item itself does not count either, because it may only
        // hand it back.
        if (atTheStation && Yields(craft, itemId) && !craft->needItems.IsEmpty() && !Needs(craft, itemId))
            madeFromOtherGoods = true;
    }
    // False for an item the place never takes in, so a bed that takes seeds and yields carrots may
    // be named for the carrots.
    return takenIn && !madeFromOtherGoods;
}

// Every item of the shipped content: a crafted-at line names only stations that have a name of their own in English and
// German and that make the item, never a place that only gives back what was put into it.
TEST_F(TooltipBuildersTest, EveryItemsCraftedAtLineNamesOnlyPlacesThatMakeIt) {
    const Ref<GameBalance> balance = GameBalance::Me();
    const std::set<std::string> german = ShippedContent::TextIds("de");
    std::map<std::string, std::set<std::string>> stationsOf;
    for (const Ref<ItemDef>& item : balance->itemDefs) {
        UITooltip::Records records;
        UITooltip::AddItemWidgets(records, item);
        const std::string line = LineContaining(records, Localized("ui_crafted_at") + ": ");
        stationsOf[item->id] = StationsNamedIn(line, balance);
        // Tells a tooltip without the line, which is fine, from a line whose names fit no station,
        // which is not.
        if (!line.empty())
            EXPECT_FALSE(stationsOf[item->id].empty()) << item->id << " names no known station: " << line;
        for (const std::string& station : stationsOf[item->id]) {
            EXPECT_TRUE(german.contains(station)) << station << " has no German name";
            EXPECT_FALSE(OnlyGivesItBack(balance, station, item->id)) << item->id << ": " << line;
        }
    }
    // Fixed results beside the general rule: if crafted-at lines vanished altogether, the loop
    // above would have nothing to object to, but the carrot and the plank would fail here. An
    // empty set stands for an item whose tooltip names no station.
    const struct {
        const char* item;
        std::set<std::string> stations;
    } seen[] = {
        {"carrot_seed", {}},
        {"carrot:1", {"garden_carrot"}},
        {"tombstone_wood", {}},
        {"grave_fence", {}},
        {"plank", {"workbench", "sawhorse", "conveyor_workbench", "sawmill_wood_crafter"}},
    };
    for (const auto& [item, stations] : seen) EXPECT_EQ(stationsOf[item], stations) << item;
}

TEST_F(TooltipBuildersTest, ACraftsEnergyTellsWhatATickCostsAndWhatTheToolChanges) {
    const Ref<CraftDef> craft = New<CraftDef>();
    craft->id = "plank";
    craft->energyPerTick = New<MireExpression>("0.5");
    // The class needs its namespace here, because the fixture's helper of the same name hides it.
    const Ref<hollowmere::Item> tool = New<hollowmere::Item>("energy_potion", 1);
    const std::string energy = UIExtensions::FontIcon("energy");

    UITooltip::Records records;
    UITooltip::AddCraftRequirementWidgets(records, "energy", craft, {}, tool);
    const List<std::string> lines = Lines(records);
    ASSERT_EQ(lines.Count(), 3);
    EXPECT_EQ(lines[0], Localized("tt_energy_spendings"));
    // The line break belongs to the text of the record, so it has to be part of the comparison.
    EXPECT_EQ(lines[1], energy + "0.5\n");
    EXPECT_EQ(lines[2], energy + "-25\n") << "what the tool gives back on use counts against the cost";

    // Without clearing, the check for an empty list would see the energy lines.
    records.Clear();
    UITooltip::AddCraftRequirementWidgets(records, "hunger", craft, {}, tool);
    EXPECT_TRUE(records.IsEmpty()) << "only energy and sanity are explained";
}

TEST_F(TooltipBuildersTest, AnOrderCardShowsTheOrderedItemAndTheHappinessItBrings) {
    const Ref<UIVendorOrderWidget> card =
        AddToRoot("rect: {size: [40, 40]}\nUIVendorOrderWidget: {}")->GetComponent<UIVendorOrderWidget>();
    const Ref<UIVendorOrderWidgetData> record = New<UIVendorOrderWidgetData>();
    record->VendorOrderData = New<VendorOrderData>("planks_for_roofs");
    // The card needs its record before the tooltip is asked for, since the ordered item and its
    // reward come from that record.
    card->SetData(record);

    UITooltip::ShowOrderWidget(card);
    Step();
    ASSERT_TRUE(UITooltip::IsTooltipShowingAtTarget(card->GetRectTransform()));
    // Reads the records from the bubble's container, not the drawn labels, so Lines works on them
    // as on a list built by hand.
    UITooltip::Records shown = UITooltip::Instance()->GetSceneObject()->GetComponent<MireWidgetContainer>()->dataList;
    const List<std::string> lines = Lines(shown);
    EXPECT_EQ(lines.First(), Localized("plank"));
    EXPECT_EQ(lines.Last(),
              Localized("ui_vendor_order_reward_tooltip") + ": " + UIExtensions::FontIcon("happiness") + "+2");
}

// A link whose type was damaged on its way still names what it links, and the log says that its type has no tooltip.
TEST_F(TooltipBuildersTest, ALinkOfAnUnknownTypeShowsTheNameOfWhatItLinks) {
    const Ref<LinkedEntityWidget> chip =
        AddToRoot("extends: ui/character/tech_tree_reward")->GetComponent<LinkedEntityWidget>();
    const Ref<PerkDef> perk = GameBalance::Me()->GetData<PerkDef>("field_wise");
    ASSERT_TRUE(chip && perk);
    const Ref<LinkedEntityWidgetData> damaged = New<LinkedEntityWidgetData>(perk, Callback<>{});
    // The perk itself stays intact and only the type is replaced, by a value that is none of the
    // enum's own. The name can therefore still come from the link.
    damaged->linkedEntityType = static_cast<LinkedEntityType>(42);
    chip->Draw(damaged);
    // Tells the fixture's log to expect the error. It has to stand before the local capture below,
    // which hides the fixture's member of the same name for the rest of the test.
    log.ExpectError("Type:[LinkedEntityType] is not implemented for tooltip!!!");

    LogCapture log;
    UITooltip::ShowLinkedEntity(chip);
    Step(2);
    ASSERT_TRUE(Tooltip()->GetSceneObject()->IsActiveInHierarchy());
    // Takes the drawn labels below the bubble this time, since what the player gets to see is the
    // question.
    List<std::string> shown;
    for (const auto& line : Tooltip()->GetSceneObject()->GetComponentsInChildren<UITooltipTextWidget>()) {
        shown.Add(line->GetComponent<TextLabel>()->Text());
    }
    ASSERT_EQ(shown.Count(), 1) << "the header alone";
    EXPECT_NE(shown[0].find(Localized("field_wise")), std::string::npos) << shown[0];
    // Exactly one error: the damaged type is reported, and neither the second step nor another
    // part of the tooltip adds to it.
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << log.ToString();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Type:[LinkedEntityType] is not implemented for tooltip!!!"))
        << log.ToString();
}

}  // namespace
}  // namespace hollowmere
