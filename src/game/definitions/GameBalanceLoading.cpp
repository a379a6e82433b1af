/*
 * Reads the game balance from its document and makes it ready for use. The REFLECT table ties each
 * definition list to a named tab and hooks in two methods: CheckRows, which looks at the raw rows,
 * and Prepare, which works on the loaded lists. Prepare sets the value types of rules, builds the
 * id and group tables, marks needs and outputs that name groups, and then derives town building
 * crafts and alchemy mixes. Later steps rely on earlier ones, so their order matters.
 */
#include "engine/reflect/Document.h"
#include "engine/reflect/Reflect.h"
#include "game/definitions/CraftDef.h"
#include "game/definitions/DefinitionQueries.h"
#include "game/definitions/FightDef.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/MercenariesDef.h"
#include "game/definitions/MireConsts.h"
#include "game/definitions/PorterStationDef.h"
#include "game/definitions/SermonDef.h"
#include "game/definitions/SurveyDef.h"
#include "game/definitions/TownBuildingDef.h"
#include "game/definitions/WGODef.h"
#include "game/items/OutputItems.h"

namespace hollowmere {
namespace {

// Keeps a pointer to the first id and not just its text, so that the message can name both places.
// The pointers lead into rows and are not kept beyond this call.
void CheckIds(const Document& rows) {
    OrderedMap<std::string, const Document*> idsSeen;
    for (const Document& row : rows) {
        const Document& id = row.Require("id");
        if (!idsSeen.TryAdd(id.AsText(), &id)) {
            id.Fail(Format("'{}' is taken already, at {}", id.AsText(), idsSeen[id.AsText()]->Where()));
        }
    }
}

// Rules are read before it is known which field they are for.
void ApplyPureValueTypes(const DefinitionList& rows) {
    // An empty tab has no first row to take the type from.
    if (rows.Count() == 0) return;
    // All rows of a tab are taken to have the type of the first, so the fields are looked up once
    // per tab.
    const TypeInfo& type = TypeOf(*rows.At(0));
    for (const FieldInfo& field : type.Fields()) {
        const auto expected = MireExpressionPureValueTypeAttribute::Of(field);
        // Without the attribute there is no expected type and the loop does not run. The attribute
        // belongs on fields of type Ref<MireExpression> only, since the field is accessed as one.
        for (int i = 0; expected && i < rows.Count(); ++i) {
            auto& rule = field.In(type.Cast(rows.At(i))).As<Ref<MireExpression>>();
            // A missing rule becomes an empty one, so later code finds an object here. A rule with
            // an expression is read again from its own text, this time with the value type that
            // the field calls for.
            if (!rule) rule = New<MireExpression>();
            if (rule->HasExpression()) rule->FromString(rule->ToString(), expected->pureValueType);
        }
    }
}

// Tells needs and outputs which of their ids are groups. An item wins over a group of the same name.
class GroupDetector {
public:
    explicit GroupDetector(GameBalance& balance) : balance(balance) {}

    // A new list of needs or outputs in any definition has to be added here. Otherwise its group
    // ids stay marked as plain items, and ItemIdsOf passes them on as if they were item ids.
    void VisitBalance() const {
        for (const auto& craft : balance.craftDefs) VisitCraft(*craft);
        for (const auto& survey : balance.surveyDefs) VisitWork(*survey);
        for (const auto& sermon : balance.sermonDefs) {
            VisitWork(*sermon);
            Visit(sermon->successRewardItem);
        }
        for (const auto& object : balance.wgoDefs) Visit(object->startItems, object->deathChanceItems);
        for (const auto& building : balance.buildingDefs) Visit(building->needItems, building->outputItems);
        for (const auto& building : balance.townBuildingDefs)
            Visit(building->needItems, building->dropItemsOnBuildingFinished);
        for (const auto& fight : balance.fightDefinitions) Visit(fight->rewards);
        for (const auto& mercenaries : balance.mercenariesDefs) Visit(mercenaries->needItems);
        for (const auto& station : balance.porterStationDefs) Visit(station->items);
    }

private:
    // The order of the tests is the order of precedence: item, star group, common group. An id
    // that is none of these gets None, the same as an item, and no error is raised here.
    ItemGroup GroupTypeOf(const std::string& id) const {
        if (balance.GetDataOrNull<ItemDef>(id)) return ItemGroup::None;
        if (balance.starGroupItemsCache.Contains(id)) return ItemGroup::Star;
        return balance.groupItemsCache.Contains(id) ? ItemGroup::Common : ItemGroup::None;
    }

    void Visit(const List<Ref<NeedItemData>>& needs) const {
        for (const Ref<NeedItemData>& need : needs.Items()) {
            // A need that is already marked as a group keeps its type, even if an item has the
            // same id.
            if (!need->IsGroup()) need->groupType = GroupTypeOf(need->id);
        }
    }

    void Visit(const Ref<OutputItems>& outputs) const { outputs->DetectStarGroups(&balance); }

    void Visit(const List<Ref<NeedItemData>>& needs, const Ref<OutputItems>& outputs) const {
        Visit(needs);
        Visit(outputs);
    }

    void VisitWork(CraftDefBase& work) const {
        Visit(work.needItems, work.outputItems);
        Visit(work.needItemsFromWgo, work.addItemsToWgoOnStart);
        Visit(work.addItemsToWgoOnFinish);
        // Comes after the visits because it reads the star group marks that they set. Only
        // outputItems count: a star group in addItemsToWgoOnStart or addItemsToWgoOnFinish leaves
        // the flag false.
        const auto outputs = DefinitionQueries::RowsOf(work.outputItems);
        work.haveStarCraftOutput = outputs.Any([](const auto& output) { return output->isStarGroup; });
    }

    // Adds the lists that only crafts have. ObtainableItemIds later relies on the group types of
    // the two drop lists.
    void VisitCraft(CraftDef& craft) const {
        VisitWork(craft);
        Visit(craft.dropFromWgoItemsStart);
        Visit(craft.dropFromWgoItemsEnd);
        Visit(craft.removeItemsFromWgo);
    }

    GameBalance& balance;
};

}  // namespace

// The tab names are the link to the data, so a tab that is renamed there has to be renamed here
// too.
REFLECT(GameBalance, GameBalanceBase) {
    FIELD(itemDefs).BALANCE_TAB("Items", 4);
    FIELD(wgoDefs).BALANCE_TAB("WGOs", -1);
    FIELD(wsoDefs).BALANCE_TAB("WSOs", -1);
    FIELD(wgoGroupDefs).BALANCE_TAB("WGOGroups", -1);
    FIELD(toolTypes).BALANCE_TAB("ToolTypes", -1);
    FIELD(fighterDefs).BALANCE_TAB("Fighters", -1);
    FIELD(craftDefs).BALANCE_TAB("Crafts", -1);
    FIELD(talentDefs).BALANCE_TAB("Talents", -1);
    FIELD(talentExpLevelDefs).BALANCE_TAB("TalentExpLevels", -1);
    FIELD(inspirationDefs).BALANCE_TAB("Inspirations", -1);
    FIELD(perkDefs).BALANCE_TAB("Perks", -1);
    FIELD(worldZoneDefs).BALANCE_TAB("WorldZones", -1);
    FIELD(buildingDefs).BALANCE_TAB("Buildings", -1);
    FIELD(sermonDefs).BALANCE_TAB("Sermons", -1);
    FIELD(surveyDefs).BALANCE_TAB("Survey", -1);
    FIELD(sermonConfigDefs).BALANCE_TAB("SermonConfigs", -1);
    FIELD(gameLogicsDefs).BALANCE_TAB("Logics", -1);
    FIELD(bodyDefs).BALANCE_TAB("Bodies", -1);
    FIELD(techDefs).BALANCE_TAB("Techs", -1);
    FIELD(gameResSystemDefs).BALANCE_TAB("GameResSystem", -1);
    FIELD(vendorDefs).BALANCE_TAB("Vendors", -1);
    FIELD(vendorOrderDefs).BALANCE_TAB("VendorOrders", -1);
    FIELD(talentLevelUpDefs).BALANCE_TAB("TalentsLevelUps", -1);
    FIELD(questDefs).BALANCE_TAB("Quests", -1);
    FIELD(alchemyFormulaDefs).BALANCE_TAB("Alchemy_formulas", -1);
    FIELD(fishingDefs).BALANCE_TAB("Fishing", -1);
    FIELD(constDefs).BALANCE_TAB("Consts", -1);
    FIELD(townBuildingDefs).BALANCE_TAB("TownBuildings", -1);
    FIELD(fightDefinitions).BALANCE_TAB("Fights", -1);
    FIELD(porterStationDefs).BALANCE_TAB("PorterStations", -1);
    FIELD(mercenariesDefs).BALANCE_TAB("Mercenaries", -1);
    FIELD(achievementDefs).BALANCE_TAB("Achievements", -1);
    FIELD(prMachineDefs).BALANCE_TAB("Pr_Machine", -1);
    READ_WITH(CheckRows);
    AFTER_LOAD(Prepare);
}

// Only the document knows where a row stands, so repeated ids are looked for there.
bool GameBalance::CheckRows(const Document& lists, ReadContext&) {
    // Each list is checked by itself: two items cannot share an id, but an item and a craft can.
    for (const Document& rows : lists) {
        if (rows.IsList()) CheckIds(rows);
    }
    return false;
}

// The id and group tables come before GroupDetector, which asks both of them. The town building
// crafts come after it, so they take over needs that are already marked; as crafts they do not
// exist yet when VisitBalance runs, but it has visited the buildings they are made from.
void GameBalance::Prepare() {
    for (const auto& [tabName, rows] : GetAllTabs()) ApplyPureValueTypes(rows);
    CreateIDsCache();
    CreateCraftGroupsCache();
    GroupDetector(*this).VisitBalance();
    CreateTownBuildingCrafts();
    CreateAlchemyMixingDefs();
}

// Meant to run once per load: each run puts one more finishing rule into the building's own list
// and appends one more craft.
void GameBalance::CreateTownBuildingCrafts() {
    for (const Ref<TownBuildingDef>& building : townBuildingDefs) {
        const char* finish = building->dontPlaceBuildingOnWgo ? "DestroySignboard()" : "CreateTownBuilding()";
        // Goes in at the front, so the building appears or the signboard goes before the
        // building's other end rules run. It must also happen before the list is handed to the
        // craft below.
        building->onCraftEndExpressions.Insert(0, New<MireExpression>(finish));

        const Ref<CraftDef> craft = New<CraftDef>();
        // For a building "mill" the id is the prefix followed by "mill". The prefix is what keeps
        // the craft out of CreateCraftInItemsCache.
        craft->id = MireConsts::TOWN_BUILDING_CRAFT_PREFIX + building->id;
        craft->craftsIn = building->craftsIn;
        craft->needItems = building->needItems;
        craft->isAuto = true;
        craft->autoFinishAutoCraft = true;
        craft->isNeedsUnlock = building->isNeedsUnlock;
        craft->onCraftEndExpressions = building->onCraftEndExpressions;
        craft->outputItems = building->dropItemsOnBuildingFinished;
        craftDefs.Add(craft);
    }
}

}  // namespace hollowmere
