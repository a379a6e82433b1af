/*
 * Runs the interaction handlers against small objects built from YAML rows and checks which key
 * they answer, what they do when pressed and which row they show the player. HandlerFor joins a
 * scene object, its data and a handler; OnInteractionTargetEnter then tells the handler who
 * targets it, which changes the row. Rows are built anew on each request, so a test changes the
 * player or the object and simply asks again. Two test functions added to the shared expression
 * context let the rules report which carried item they were evaluated for. That report and the
 * candidate itself are static state, so tests have to reset or restore them.
 */
#include "engine/reflect/DocumentReader.h"
#include "engine/reflect/Yaml.h"
#include "game/expressions/MireExpressionEvaluationScope.h"
#include "game/expressions/evaluator/FunctionContext.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/localization/MireLoc.h"
#include "game/ui/framework/input/ControllerIconLibrary.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoDataEvents.h"
#include "game/world/interactions/CustomInteraction.h"
#include "game/world/interactions/CustomInteractionHandler.h"
#include "game/world/interactions/DefaultInteractionHandler.h"
#include "game/world/interactions/GraveInteractionHandler.h"
#include "game/world/interactions/ScriptInteractionHandler.h"
#include "game/world/interactions/WorkInteractionHandler.h"
#include "game/world/objects/Wgo.h"
#include "support/game/EventListener.h"
#include "support/game/ProgressionTest.h"

namespace hollowmere {
namespace {

// The rows come in pairs that differ in one respect: oak is tree with a talent, and herbs is bush
// with a talent. Rock has no interaction type and serves as the plain object. Altar acts under a
// condition on the carried item, while lever has no condition and a hint in brackets.
constexpr const char* ROWS = R"(
itemDefs:
  - {id: empty}
  - {id: inventory}
  - {id: toolbelt}
  - {id: axe, type: Axe}
  - {id: log}
  - {id: stone}
  - {id: bone}
talentDefs: [{id: talent_red}]
talentExpLevelDefs: [{id: 1, red: 5}]
wgoDefs:
  - {id: tree, interactionType: Work, toolAction: Axe}
  - {id: oak, interactionType: Work, toolAction: Axe, talent: talent_red}
  - {id: bush, interactionType: Work, toolAction: Hand}
  - {id: herbs, interactionType: Work, toolAction: Hand, talent: talent_red}
  - {id: shrine, interactionType: Script}
  - {id: rock}
  - id: altar
    interactionType: CustomInteraction
    customInteraction: {condition: 'TestCandidateIs("bone")', execution: [TestRecordCandidate()], hint: hint_pray}
  - id: lever
    interactionType: CustomInteraction
    customInteraction: {execution: [TestRecordCandidate()], hint: '[pull]'}
)";

// What rules saw of the carried item that they were tested or run for.
std::string recordedCandidate;

// Returns "none" when no candidate is set, so a rule that ran without one can be told from a rule
// that never ran, which leaves recordedCandidate empty.
std::string CandidateId() {
    const Ref<Item>& candidate = MireExpressionEvaluationScope::overheadCandidate;
    return candidate ? candidate->id : "none";
}

void RegisterTestFunctions() {
    // The context is shared by the whole process while SetUp runs for each test, so the flag keeps
    // the functions from being registered again.
    static bool registered = false;
    if (registered) return;
    registered = true;
    FunctionContext& functions = MireExpression::SharedContext();
    functions.Register("TestCandidateIs",
                       [](const Arguments& args) -> ExpressionValue { return CandidateId() == args.Text(0); });
    functions.Register("TestRecordCandidate", [](const Arguments&) -> ExpressionValue {
        recordedCandidate = CandidateId();
        return true;
    });
}

// Puts a language in place without loading one.
class LanguageSwitch : public MireLoc {
public:
    // Puts a language in place, and gives back a guard that puts the earlier one back.
    static auto Use(std::string id) {
        // The guard holds its own reference to the earlier language, which keeps that language
        // alive until it is put back. The caller has to store the guard in a variable, since a
        // discarded one would restore the language at once.
        const Ref<MireLocBase> earlier = currentLang;
        const Ref<MireLoc> language = New<MireLoc>();
        language->id = std::move(id);
        currentLang = language;
        return ScopeGuard([earlier] { currentLang = earlier; });
    }
};

class InteractionHandlerTest : public ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        Begin(ROWS);
        RegisterTestFunctions();
        // Clears what an earlier test recorded, as the string outlives the fixture.
        recordedCandidate.clear();
    }

    // Builds a new scene object, view and handler on each call, so two calls with the same id
    // share no state. An empty id leaves the view without data, which is how a test gets an object
    // without a record. Nobody targets the object yet: a test that needs an interactor calls
    // OnInteractionTargetEnter itself.
    template <class Handler>
    Ref<Handler> HandlerFor(std::string wgoId) {
        const Ref<Wgo> view = New<SceneObject>(wgoId)->AddComponent<Wgo>();
        if (!wgoId.empty()) view->SetData(New<WgoData>(wgoId, Vector3{1, 0, 1}));
        const Ref<Handler> handler = New<Handler>();
        handler->Init(view);
        return handler;
    }

    // The listener must be added before the press, and its id has to match the id the event is
    // fired with. Its heard counter then tells how many events reached it.
    Ref<EventListener> Listen(std::string id) const {
        const auto listener = New<EventListener>(GlobalEventsSystem::Event::Type::Interaction, std::move(id));
        game->gameSave->globalEventsSystem->AddEvent(listener);
        return listener;
    }

    // The carried view has looks only for the game's own big items; these test items show the placeholder.
    void Carry(std::initializer_list<const char*> itemIds) {
        log.ExpectError("Not found element for item icon id");
        // The limit is set to the number of ids before anything is added, so three ids get a stack
        // of three.
        player->SetOverheadStackLimit(static_cast<int>(itemIds.size()));
        for (const char* itemId : itemIds) player->AddOverheadItem(New<Item>(itemId));
    }

    void Equip(std::string itemId) const {
        // ASSERT_TRUE returns from this helper on failure, which is why the helper returns void;
        // the calling test still goes on.
        ASSERT_TRUE(player->toolBeltInventory->AddItemsToInventory(List<Ref<Item>>{New<Item>(itemId)}));
    }

    Ref<PlayerController> Player() const { return game->playerController; }

    // The one row that a handler shows.
    static InteractionInfo Row(const Ref<WGOInteractionHandlerBase>& handler) {
        const InteractionInfos infos = handler->GetInteractionInfos();
        // A failed EXPECT doesn't stop the test, so an empty list gets a default row instead of a
        // call to First.
        EXPECT_EQ(infos.list.Count(), 1);
        return infos.IsEmpty() ? InteractionInfo() : infos.list.First();
    }

    // The full hint, icon and words, as opposed to the bare icon that a tool row shows.
    static std::string WorkHint() {
        return ControllerIconLibrary::GetIconId(GameKey::Action) + MireLoc::L("hint_work");
    }
};

TEST_F(InteractionHandlerTest, EveryPressFiresTheGlobalEventBeforeTheHandlersOwnEffect) {
    // The event goes to the object's script, and this object runs none, in a test without the main scene.
    log.ExpectError("Cannot find instance WgoDataScriptsManager On Scene.");
    log.ExpectError("cannot find active script for wgo data [shrine]");
    struct Case {
        Ref<WGOInteractionHandlerBase> handler;
        // The expected result of Interact. Interact2 is expected to return false in all four
        // cases.
        bool handlesPress;
    };
    const List<Case> cases = {
        {HandlerFor<DefaultInteractionHandler>("rock"), false},
        {HandlerFor<WorkInteractionHandler>("tree"), false},
        {HandlerFor<ScriptInteractionHandler>("shrine"), true},
        {HandlerFor<CustomInteractionHandler>("lever"), true},
    };
    for (const Case& each : cases) {
        const std::string wgoId = each.handler->AssignedWgo()->Data()->id;
        SCOPED_TRACE(wgoId);
        const Ref<EventListener> listener = Listen(wgoId);
        EXPECT_EQ(each.handler->Interact(Player()), each.handlesPress);
        EXPECT_FALSE(each.handler->Interact2(Player()));
        // One event for each of the two presses. The results don't matter here: rock returns false
        // both times and its listener still hears 2.
        EXPECT_EQ(listener->heard, 2);
    }
}

TEST_F(InteractionHandlerTest, AnObjectWithoutARecordFiresTheEventWithAnEmptyId) {
    // The empty id is what the event carries when the object has no data, and Interact is called
    // without a player as well.
    const Ref<EventListener> listener = Listen("");
    const Ref<DefaultInteractionHandler> handler = HandlerFor<DefaultInteractionHandler>("");
    EXPECT_FALSE(handler->Interact());
    EXPECT_EQ(listener->heard, 1);
}

TEST_F(InteractionHandlerTest, TheToolRowFollowsTheToolTheTalentAndTheCarriedItems) {
    const Ref<WorkInteractionHandler> tree = HandlerFor<WorkInteractionHandler>("tree");
    // Without an interactor the handler has no tools to look at, so it falls back to the full work
    // hint.
    EXPECT_EQ(Row(tree).text, WorkHint()) << "nobody targets the tree";

    // From here on the row names the needed tool and whether the player has it, and its text
    // shrinks to the key icon.
    tree->OnInteractionTargetEnter(Player());
    InteractionInfo row = Row(tree);
    EXPECT_EQ(row.equippedItemType, ItemType::Axe);
    EXPECT_FALSE(row.isItemEquipped);
    EXPECT_EQ(row.text, ControllerIconLibrary::GetIconId(GameKey::Action));

    Equip("axe");
    // The axe shows up without targeting the tree again, because the row reads the tool belt when
    // it is requested.
    EXPECT_TRUE(Row(tree).isItemEquipped);

    const Ref<WorkInteractionHandler> bush = HandlerFor<WorkInteractionHandler>("bush");
    bush->OnInteractionTargetEnter(Player());
    EXPECT_EQ(Row(bush).text, WorkHint()) << "a hand tool without a talent";

    // Herbs need no tool either, but the talent is enough to bring the tool row back, with Hand as
    // its item type.
    const Ref<WorkInteractionHandler> herbs = HandlerFor<WorkInteractionHandler>("herbs");
    herbs->OnInteractionTargetEnter(Player());
    row = Row(herbs);
    EXPECT_EQ(row.equippedItemType, ItemType::Hand);
    EXPECT_EQ(row.assignedTalent->id, "talent_red");

    // With items carried overhead the tree no longer answers the second key. Its row stays in the
    // list with an empty text, so IsEmpty can't be used to find out whether there is something to
    // read.
    Carry({"log", "stone"});
    const InteractionInfos carrying = tree->GetInteractionInfos();
    EXPECT_FALSE(carrying.IsEmpty()) << "a row without a text still counts";
    EXPECT_EQ(carrying.list.First().text, "");
    EXPECT_FALSE(tree->HasInteraction2(Player()));
}

TEST_F(InteractionHandlerTest, AnUnlockedSeedNeedsNoMastery) {
    const Ref<WorkInteractionHandler> oak = HandlerFor<WorkInteractionHandler>("oak");
    // The value sits on this oak's own data, not on its definition. The row goes on naming the
    // talent, but counts the mastery as enough.
    oak->AssignedWgo()->Data()->SetGameRes("seed_mastery_lock", 1);
    oak->OnInteractionTargetEnter(Player());
    const InteractionInfo row = Row(oak);
    EXPECT_EQ(row.assignedTalent->id, "talent_red");
    EXPECT_TRUE(row.isEnoughMastery);
}

// Work objects answer the second key and script objects the first, while the default handler
// answers neither and shows a row without text. The grave handler is put on the plain rock, so the
// first key it answers comes from the handler and not from the definition.
TEST_F(InteractionHandlerTest, TheKeysThatEachHandlerAnswers) {
    EXPECT_FALSE(HandlerFor<DefaultInteractionHandler>("rock")->HasInteraction(Player()));
    EXPECT_FALSE(HandlerFor<DefaultInteractionHandler>("rock")->HasInteraction2(Player()));
    EXPECT_EQ(Row(HandlerFor<DefaultInteractionHandler>("rock")).text, "");
    EXPECT_TRUE(HandlerFor<WorkInteractionHandler>("tree")->HasInteraction2(Player()));
    EXPECT_FALSE(HandlerFor<WorkInteractionHandler>("tree")->HasInteraction(Player()));
    EXPECT_TRUE(HandlerFor<ScriptInteractionHandler>("shrine")->HasInteraction(Player()));
    EXPECT_EQ(Row(HandlerFor<ScriptInteractionHandler>("shrine")).text,
              ControllerIconLibrary::GetIconId(GameKey::Interaction) + MireLoc::L("hint_interact"));
    const Ref<GraveInteractionHandler> grave = HandlerFor<GraveInteractionHandler>("rock");
    EXPECT_TRUE(grave->HasInteraction(Player())) << "without a started craft";
    EXPECT_FALSE(grave->HasInteraction2(Player()));
}

TEST_F(InteractionHandlerTest, ACustomInteractionIsUsableWhenItsRulesAllow) {
    struct Case {
        const char* yaml;
        bool isInteractable;
    };
    // A lone empty text counts as nothing to run, but a list of two makes the interaction usable
    // although both are empty. A true condition is enough without an execution list, and a false
    // one blocks an interaction that has something to run.
    const List<Case> cases = {
        {"{}", false},
        {"{execution: ['']}", false},
        {"{execution: [TestRecordCandidate()]}", true},
        {"{execution: ['', '']}", true},
        {"{condition: 'false', execution: [TestRecordCandidate()]}", false},
        {"{condition: 'true'}", true},
    };
    const Ref<WgoData> rock = New<WgoData>("rock", Vector3{});
    for (const Case& each : cases) {
        SCOPED_TRACE(each.yaml);
        const auto interaction = Read<Ref<CustomInteraction>>(ParseYaml(each.yaml, "interaction.yaml"));
        EXPECT_EQ(interaction->IsInteractable(rock), each.isInteractable);
        // None of the texts sets a key, so this checks the default.
        EXPECT_EQ(interaction->gameKey, GameKey::Interaction);
    }
}

TEST_F(InteractionHandlerTest, TheCarriedItemThatPassesTheConditionIsTheOneTheRulesActOn) {
    const Ref<CustomInteractionHandler> altar = HandlerFor<CustomInteractionHandler>("altar");
    // Empty-handed, the condition fails: the handler answers no key, yet it still returns one row,
    // with an empty text.
    EXPECT_FALSE(altar->HasInteraction(Player()));
    EXPECT_EQ(Row(altar).text, "");

    // The bone goes on first and two other items follow, so the handler has to search the stack
    // and can't stop at the item added last.
    Carry({"bone", "log", "stone"});
    EXPECT_TRUE(altar->HasInteraction(Player()));
    EXPECT_EQ(Row(altar).text,
              MireLoc::L("hint_pray").insert(0, ControllerIconLibrary::GetIconId(GameKey::Interaction)));

    // Stands for a candidate set by an outer evaluation. Interact has to replace it with the bone
    // while its rules run and put it back afterwards, so the rule records "bone" while the log is
    // still in place at the end.
    const Ref<Item> before = New<Item>("log");
    MireExpressionEvaluationScope::overheadCandidate = before;
    // A candidate left standing would be read by every later rule of the process as the carried item.
    const ScopeGuard forgetCandidate([] { MireExpressionEvaluationScope::overheadCandidate = nullptr; });
    EXPECT_TRUE(altar->Interact(Player()));
    EXPECT_EQ(recordedCandidate, "bone");
    EXPECT_EQ(MireExpressionEvaluationScope::overheadCandidate, before);
}

TEST_F(InteractionHandlerTest, AHintInBracketsShowsTheToolRow) {
    const Ref<CustomInteractionHandler> lever = HandlerFor<CustomInteractionHandler>("lever");
    // The bracketed hint is not shown as text. The untargeted lever gives the same row as an
    // untargeted work object, with the Action key in place of the Interaction key.
    EXPECT_EQ(Row(lever).text, WorkHint());
}

TEST_F(InteractionHandlerTest, AQueuedEventTakesTheHintAndWithoutAPlayerShowsOnlyItsIcon) {
    const Ref<ScriptInteractionHandler> shrine = HandlerFor<ScriptInteractionHandler>("shrine");
    // The event is queued on the object's data before anyone targets it. Its icon then appears
    // with or without a player, but the key icon needs a player, and the usual hint words are left
    // out.
    WgoEvents::AddInteractionEvent(*shrine->AssignedWgo()->Data(), "priest_talk");
    shrine->OnInteractionTargetEnter();
    InteractionInfo row = Row(shrine);
    EXPECT_EQ(row.text, "");
    EXPECT_EQ(row.customIconId, "icon_speech_bubble");

    shrine->OnInteractionTargetEnter(Player());
    row = Row(shrine);
    EXPECT_EQ(row.text, ControllerIconLibrary::GetIconId(GameKey::Interaction));
    EXPECT_EQ(row.customIconId, "icon_speech_bubble");

    // A queued event replaces the text and adds an icon, but the tool type stays in the row, so
    // the tree still asks for an axe.
    const Ref<WorkInteractionHandler> tree = HandlerFor<WorkInteractionHandler>("tree");
    WgoEvents::AddInteractionEvent(*tree->AssignedWgo()->Data(), "old_tree_work");
    tree->OnInteractionTargetEnter(Player());
    row = Row(tree);
    EXPECT_EQ(row.text, ControllerIconLibrary::GetIconId(GameKey::Action)) << "worked objects take the second key";
    EXPECT_EQ(row.equippedItemType, ItemType::Axe);
    EXPECT_EQ(row.customIconId, "icon_view_bubble");

    // Leaving must clear the interactor, otherwise later rows would still be built for a player
    // who has gone.
    tree->OnInteractionTargetExit();
    EXPECT_EQ(tree->Interactor(), nullptr);

    const Ref<DefaultInteractionHandler> rock = HandlerFor<DefaultInteractionHandler>("rock");
    WgoEvents::AddInteractionEvent(*rock->AssignedWgo()->Data(), "priest_talk");
    rock->OnInteractionTargetEnter(Player());
    EXPECT_EQ(Row(rock).customIconId, "icon_speech_bubble") << "an object without an interaction of its own too";
}

TEST_F(InteractionHandlerTest, BlanksFollowTheLanguageExceptInsideSpriteTags) {
    EXPECT_EQ(WGOInteractionHandlerBase::FixSpace("<sprite name=key_e> Chop it"), "<sprite name=key_e> Chop it");
    // The first check has to run before this switch. The text has three blanks: the one inside the
    // sprite tag must survive, or the tag would break, and the two outside it become spacing tags.
    const auto languageBack = LanguageSwitch::Use("zh_cht");
    EXPECT_EQ(WGOInteractionHandlerBase::FixSpace("<sprite name=key_e> Chop it"),
              "<sprite name=key_e><space=6>Chop<space=6>it");
}

// The object holds its handler, so a handler that held on to its object would keep both for good.
TEST_F(InteractionHandlerTest, AHandlerDoesNotKeepItsObjectAlive) {
    // The handler is held strongly and the view weakly, so the view can disappear only if the
    // handler has no strong reference to it. The handler outlives its object here and must then
    // report no assigned object.
    const Ref<DefaultInteractionHandler> handler = HandlerFor<DefaultInteractionHandler>("rock");
    const Weak<Wgo> view = handler->AssignedWgo();
    DestroyNow(view->GetSceneObject());
    FreeUnreferenced();
    EXPECT_EQ(view.Get(), nullptr);
    EXPECT_FALSE(handler->AssignedWgo());
}

}  // namespace
}  // namespace hollowmere
