/*
 * Runs whole visual rules, from a change in an object's record to the action at the end. The rules
 * are read from YAML into a drawer on a part. Binding ties the part to a view and the drawer to
 * the part, after which the drawer listens to the view's record. Each run leaves a note such as
 * "lit+" or "lit-" in one shared list, which the tests empty as they read it, so an expectation
 * covers just the changes since the last reading.
 */
#include "engine/reflect/DocumentReader.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/Yaml.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"
#include "game/world/objects/WgoPart.h"
#include "game/world/objects/rules/ConditionalDrawer.h"
#include "game/world/objects/rules/ConditionalDrawerActionBase.h"
#include "game/world/objects/rules/ConditionalDrawerContext.h"
#include "game/world/objects/rules/ConditionalDrawerRule.h"
#include "game/world/objects/rules/conditions/ItemConditions.h"
#include "game/world/objects/rules/conditions/ObjectStateConditions.h"
#include "game/zombies/ZombieWgoData.h"
#include "support/game/BalanceTest.h"

namespace hollowmere {

// Remembers the results that reached it, with the name of its rule.
class NotingAction : public ConditionalDrawerActionBase {
public:
    std::string name;
    // Static because the actions are created by the YAML reader and the test holds no reference to
    // them. The list outlives a test, so SetUp clears it.
    static inline List<std::string> notes;

    void Execute(const Ref<ConditionalDrawerContext>&, bool conditionMet) override {
        notes.Add(name + (conditionMet ? "+" : "-"));
    }
};

// Reflection is what lets the YAML name this class as a type and fill in its name.
REFLECT(NotingAction, ConditionalDrawerActionBase) { FIELD(name); }

namespace {

constexpr const char* ROWS = R"(
itemDefs: [{id: empty}, {id: inventory}, {id: bone, stackCount: 20}]
wgoDefs:
  - {id: shelf, inventorySize: 10, emptyCellStackCount: 5}
  - {id: lamp}
)";

class VisualRuleChainTest : public BalanceTest {
protected:
    void SetUp() override {
        UseBalance(ROWS);
        NotingAction::notes.Clear();
    }

    // A view of a new record, and a part on it whose drawer has the rules.
    Ref<Wgo> ViewOf(std::string wgoId) {
        const Ref<Wgo> view = New<SceneObject>(wgoId)->AddComponent<Wgo>();
        view->SetData(New<WgoData>(wgoId, Vector3{}));
        return view;
    }

    Ref<ConditionalDrawer> DrawerWith(std::string_view rulesYaml) {
        // Doubled braces come out of Format as single ones; the one plain pair is where the rules
        // go.
        const Ref<SceneObject> part = Spawn(Format("{{WgoPart: {{}}, ConditionalDrawer: {{rules: {}}}}}", rulesYaml));
        return part->GetComponent<ConditionalDrawer>();
    }

    static void Bind(const Ref<ConditionalDrawer>& drawer, const Ref<Wgo>& view) {
        const Ref<WgoPart> part = drawer->GetComponent<WgoPart>();
        // The part must know its view first, since the drawer is given nothing but the part.
        part->Init(view);
        drawer->Init(part);
    }

    // Leaves an empty list behind, so no note is seen twice.
    static List<std::string> TakeNotes() { return std::exchange(NotingAction::notes, {}); }
};

constexpr const char* LIT_RULE =
    "[{condition: {type: GameResCondition, gameResId: lit, comparison: GreaterOrEqual, targetValue: 1}, "
    "actions: [{type: NotingAction, name: lit}]}]";

TEST_F(VisualRuleChainTest, APooledPartStopsFollowingItsFormerRecordAndListensOnceToTheNext) {
    const Ref<ConditionalDrawer> drawer = DrawerWith(LIT_RULE);
    const Ref<Wgo> first = ViewOf("lamp");
    Bind(drawer, first);
    // Binding evaluates the rules once by itself. The new record has no "lit" yet, which counts as
    // less than 1.
    EXPECT_EQ(TakeNotes(), (List<std::string>{"lit-"}));
    first->Data()->SetGameRes("lit", 1);
    EXPECT_EQ(TakeNotes(), (List<std::string>{"lit+"}));

    // The pool takes the owner away before it disables the part.
    drawer->GetComponent<WgoPart>()->Init(nullptr);
    // The part no longer leads to the first record at this point, yet the drawer must still stop
    // listening to it.
    drawer->DeInit();
    first->Data()->SetGameRes("lit", 0);
    EXPECT_TRUE(TakeNotes().IsEmpty());

    const Ref<Wgo> second = ViewOf("lamp");
    Bind(drawer, second);
    // The second binding must not add a second listener, which would note the change below twice.
    Bind(drawer, second);
    TakeNotes();
    // A listener left on the first record would add a note of its own here, so the single "lit+"
    // rules out both mistakes.
    first->Data()->SetGameRes("lit", 1);
    second->Data()->SetGameRes("lit", 1);
    EXPECT_EQ(TakeNotes(), (List<std::string>{"lit+"}));

    drawer->DeInit();
    second->Data()->SetGameRes("lit", 0);
    drawer->UpdateVisualsByConditions();
    EXPECT_TRUE(TakeNotes().IsEmpty()) << "an inert drawer does nothing";
}

TEST_F(VisualRuleChainTest, RulesRunOnTheirOwnKindsOfChange) {
    const Ref<ConditionalDrawer> drawer = DrawerWith(R"([
        {condition: {type: TemporaryObjectCondition}, actions: [{type: NotingAction, name: temp}]},
        {condition: {type: InteractableCondition, isInteractable: true}, actions: [{type: NotingAction, name: usable}]},
        {actions: [{type: NotingAction, name: never}]}])");
    const Ref<Wgo> view = ViewOf("lamp");
    Bind(drawer, view);
    EXPECT_EQ(TakeNotes(), (List<std::string>{"temp-", "usable+"}));
    // Only the rule for this kind of change runs, so "temp" is missing. The rule without a
    // condition stays silent throughout, even in the full update below.
    view->Data()->SetIsInteractable(false);
    EXPECT_EQ(TakeNotes(), (List<std::string>{"usable-"}));
    drawer->UpdateVisualsByConditions();
    EXPECT_EQ(TakeNotes(), (List<std::string>{"temp-", "usable-"}));
}

TEST_F(VisualRuleChainTest, ACaretakersChangeCountsForCaretakerRulesFirst) {
    // The worker rule is listed first, so the caretaker note cannot come first merely through the
    // order of the list.
    const Ref<ConditionalDrawer> drawer = DrawerWith(R"([
        {condition: {type: ZombieWorkerStateCondition}, actions: [{type: NotingAction, name: worker}]},
        {condition: {type: ZombieCaretakerStateCondition}, actions: [{type: NotingAction, name: caretaker}]}])");
    const Ref<Wgo> view = New<SceneObject>("zombie")->AddComponent<Wgo>();
    const Ref<ZombieWgoData> zombie = NewBare<ZombieWgoData>();
    view->SetData(zombie);
    Bind(drawer, view);
    TakeNotes();
    zombie->OnCaretakerStateChanged();
    const List<std::string> notes = TakeNotes();
    ASSERT_FALSE(notes.IsEmpty());
    // Neither the outcome nor what follows is fixed here; just the first note's rule counts.
    EXPECT_TRUE(notes.First().starts_with("caretaker"));
}

TEST_F(VisualRuleChainTest, AFillIsCountedAgainstWhatTheCellsCouldHold) {
    const Ref<Wgo> view = ViewOf("shelf");
    // The three bones take one of the ten cells, and that cell could hold 20. The nine empty cells
    // count 5 each, so the shelf could hold 20 + 45 = 65, and 3 / 65 is about 4.6 percent, inside
    // the range from 4.5 to 4.7. Ten cells of 5 would give 6 percent instead.
    ASSERT_TRUE(view->Data()->GetInventory()->AddItemToInventory(New<Item>("bone", 3)));
    const Ref<ConditionalDrawer> drawer = DrawerWith(R"([
        {condition: {type: TotalItemsCountCondition, usePercentage: true, comparison: Between, targetValue: 4.5,
                     targetValue2: 4.7}, actions: [{type: NotingAction, name: fill}]},
        {condition: {type: ItemCountCondition, itemId: bone, comparison: Equal, targetCount: 3},
         actions: [{type: NotingAction, name: bones}]}])");
    Bind(drawer, view);
    EXPECT_EQ(TakeNotes(), (List<std::string>{"fill+", "bones+"}));
}

}  // namespace
}  // namespace hollowmere
