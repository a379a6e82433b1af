/*
 * Runs flow scripts on the two kinds of host, global ones and those tied to a world object's
 * record, and checks how they start, hear events, end and fail. SetUp writes a small catalog with
 * three graphs and builds both managers, with the world objects' manager below the global one. The
 * test nodes write to the shared list `heard`, which tells which script ran and on which record.
 * Failures are expected in the log beforehand, and starting a script then yields an empty
 * reference where one is returned.
 */
#include <gmock/gmock.h>

#include "engine/assets/Assets.h"
#include "engine/graphs/FlowGraph.h"
#include "engine/graphs/FlowNode.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "game/scripting/FlowScriptAssetCache.h"
#include "game/scripting/FlowScriptAssetLoadPolicy.h"
#include "game/scripting/GameScriptUtility.h"
#include "game/scripting/GlobalFlowScript.h"
#include "game/scripting/GlobalScriptsManager.h"
#include "game/scripting/WgoDataScript.h"
#include "game/scripting/WgoDataScriptsManager.h"
#include "game/scripting/nodes/HMCustomFlowNode.h"
#include "game/world/data/WgoData.h"
#include "support/SceneTest.h"

namespace hollowmere {
namespace {

List<std::string> heard;

// Writes what it is given, and where it runs, to `heard`.
class Note final : public HMCustomFlowNode {
    void RegisterPorts() override {
        const auto text = AddValueInput<std::string>("Text");
        // The host's name is that of its scene object, so a note from the bell script reads
        // "bell@[g_fs] bell".
        AddAction([=, this] { heard.Add(text.Value() + "@" + Host()->Name()); });
    }
};
REFLECT(Note, HMCustomFlowNode) {}

// Writes the definition id of the world object that it resolves.
class NoteWgo final : public HMCustomFlowNodeWithWgoData {
    void RegisterPorts() override {
        // The override replaces the base's registration, so the base has to be called for its own
        // ports to exist.
        HMCustomFlowNodeWithWgoData::RegisterPorts();
        AddAction([this] {
            const Ref<WgoData> wgoData = GetWgoData();
            heard.Add(wgoData ? wgoData->id : "none");
        });
    }
};
REFLECT(NoteWgo, HMCustomFlowNodeWithWgoData) {}

// Each prefix of an asset path is mapped to a content folder:
// "VisualScripts/GlobalScripts/story/ending" is read from scripts/global/story/ending.yaml.
constexpr std::string_view CATALOG = R"(
prefixes:
  VisualScripts/GlobalScripts/: scripts/global
  VisualScripts/WGODataScripts/: scripts/wgos
)";

class ScriptHosts : public SceneTest {
protected:
    void SetUp() override {
        heard.Clear();
        WriteContent("catalog.yaml", CATALOG);
        // The bell only answers an event and never ends itself, so it keeps running until it is
        // terminated; the ending below ends itself. The test of the cached policy counts these
        // three graphs, so another one written here changes its number.
        WriteContent("scripts/global/bell.yaml", "type: FlowGraph\nflows: [[OnEvent: ring, Note: bell]]");
        WriteContent("scripts/global/story/ending.yaml",
                     "type: FlowGraph\nflows: [[OnStart, Note: end, Flow_EndScript]]");
        WriteContent("scripts/wgos/well.yaml", "type: FlowGraph\nflows: [[HM2Event: pull, NoteWgo]]");
        const Ref<SceneObject> scripts = New<SceneObject>("Scripts");
        manager = scripts->AddComponent<GlobalScriptsManager>();
        wgoManager = New<SceneObject>("WorldObjects", scripts->GetTransform())->AddComponent<WgoDataScriptsManager>();
    }

    // The definition id may repeat while the unique id is fresh, so two records of the same
    // definition remain two different objects.
    static Ref<WgoData> Record(std::string definitionId) {
        const Ref<WgoData> wgoData = NewBare<WgoData>();
        wgoData->id = std::move(definitionId);
        wgoData->SetUniqueId(SGuid::NewGuid());
        return wgoData;
    }

    List<std::string> RunningNames() const {
        return manager->RunningScripts().Map([](const Ref<GlobalFlowScript>& host) { return host->ScriptName(); });
    }

    Ref<GlobalScriptsManager> manager;
    Ref<WgoDataScriptsManager> wgoManager;
};

TEST_F(ScriptHosts, AGlobalScriptRunsOnAHostOfItsOwnBelowTheManager) {
    const Ref<GlobalFlowScript> host = GlobalScriptsManager::RunFlowScript("bell");
    ASSERT_TRUE(host);
    EXPECT_EQ(host->GetSceneObject()->Name(), "[g_fs] bell");
    EXPECT_EQ(host->GetSceneObject()->GetTransform()->Parent(), manager->GetTransform());
    EXPECT_TRUE(GlobalScriptsManager::HasFlowScript("bell"));

    GameScriptUtility::FireEvent(host->GetSceneObject(), "ring");
    // An event that no node listens for passes without an error and adds nothing to `heard`.
    GameScriptUtility::FireEvent(host->GetSceneObject(), "nobody listens");
    EXPECT_EQ(heard, (List<std::string>{"bell@[g_fs] bell"}));
}

TEST_F(ScriptHosts, FiringAnEventStartsANewInstanceEachTime) {
    GlobalScriptsManager::FireEvent("bell", "ring");
    // The manager's FireEvent takes a script name and starts a script before firing, while
    // GameScriptUtility::FireEvent reaches a host that already runs. As the bell never ends, both
    // instances stay in the list.
    GlobalScriptsManager::FireEvent("bell", "ring");
    EXPECT_EQ(heard.Count(), 2);
    EXPECT_EQ(RunningNames(), (List<std::string>{"bell", "bell"}));
}

TEST_F(ScriptHosts, AScriptThatEndsItselfCallsItsStarterBackAndLeaves) {
    int finished = 0;
    GlobalScriptsManager::RunFlowScript("story/ending", {Unowned, [&finished] { ++finished; }});
    // The script starts at once but ends on a later frame, so frames have to pass before the
    // callback, the list and the scene objects are checked.
    StepFrames(2);
    EXPECT_EQ(heard, (List<std::string>{"end@[g_fs] story/ending"}));
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(manager->RunningScripts().IsEmpty());
    EXPECT_FALSE(GlobalScriptsManager::HasFlowScript("story/ending"));
    EXPECT_EQ(manager->GetTransform()->ChildCount(), 1);  // only the world objects' manager
}

TEST_F(ScriptHosts, AScriptWhoseGraphIsMissingLeavesNothingAndCallsNobody) {
    log.ExpectError("Not found flow graph: VisualScripts/GlobalScripts/nowhere.asset");
    int finished = 0;
    // A failed start returns an empty reference and drops the callback, so a caller that waits for
    // the callback has to look at the result too.
    EXPECT_FALSE(GlobalScriptsManager::RunFlowScript("nowhere", {Unowned, [&finished] { ++finished; }}));
    GlobalScriptsManager::FireEvent("nowhere", "ring");
    EXPECT_TRUE(log.Contains("Running global script [nowhere] was failed. Terminating."));
    EXPECT_TRUE(manager->RunningScripts().IsEmpty());
    EXPECT_EQ(finished, 0);
}

// Each of these is a line of its own at message level, as it stands, so that a search of the log finds it whole.
TEST_F(ScriptHosts, WhatStartsFailsAndIsHeardIsLoggedAsAPlainMessage) {
    log.ExpectError("Not found flow graph: VisualScripts/GlobalScripts/nowhere.asset");
    log.ExpectError("Not found flow graph: VisualScripts/WGODataScripts/nowhere.asset");
    GlobalScriptsManager::FireEvent("bell", "ring");
    // A graph handed in is logged by its asset name alone and as a "flow script", so
    // "story/ending" appears as "[ending]".
    GlobalScriptsManager::RunFlowScript(Assets::Load<FlowGraph>("VisualScripts/GlobalScripts/story/ending"));
    GlobalScriptsManager::RunFlowScript("nowhere");
    WgoDataScriptsManager::CreateScript(Record("well"), "well");
    WgoDataScriptsManager::CreateScript(Record("well"), "nowhere");

    const List<LogEntry>& entries = log.Entries();
    // The double bracket in the FireEvent line comes from the host's name, "[g_fs] bell", being
    // put in brackets itself.
    for (const std::string_view line : {
             "Running global script [bell] (DeserializeOnInit)",
             "FireEvent [ring] at [[g_fs] bell]",
             "Running flow script [ending] (DeserializeOnInit)",
             "Running global script [nowhere] was failed. Terminating.",
             "Running script: [well] on WgoData: [well].",
             "Running script: [nowhere] on WgoData: [well] was failed. Terminating.",
         }) {
        EXPECT_TRUE(entries.Any([&](const LogEntry& entry) {
            return entry.level == LogLevel::Message && entry.text == line;
        })) << line
            << "\n"
            << log.ToString();
    }
}

TEST_F(ScriptHosts, TerminatingAllEndsThemInStartOrderAndSparesThoseStartedMeanwhile) {
    List<std::string> ended;
    // The callback of the first script starts a new bell while the termination is still going on.
    // Only the two scripts that ran at the time of the call are ended, so exactly one bell is
    // left.
    GlobalScriptsManager::RunFlowScript("bell", {Unowned, [&ended] {
                                                     ended.Add("first");
                                                     GlobalScriptsManager::RunFlowScript("bell");
                                                 }});
    GlobalScriptsManager::RunFlowScript("story/ending");  // ends itself only on its first frame
    GlobalScriptsManager::TerminateAllRunningScripts();
    EXPECT_EQ(ended, (List<std::string>{"first"}));
    EXPECT_EQ(RunningNames(), (List<std::string>{"bell"}));

    // This call ends the bell that was started meanwhile, and the next one finds an empty list and
    // must do nothing.
    GlobalScriptsManager::TerminateAllRunningScripts();
    GlobalScriptsManager::TerminateAllRunningScripts();
    EXPECT_TRUE(manager->RunningScripts().IsEmpty());
}

TEST_F(ScriptHosts, AHandedInGraphRunsUnderItsAssetName) {
    const Ref<FlowGraph> graph = Assets::Load<FlowGraph>("VisualScripts/GlobalScripts/bell");
    GlobalScriptsManager::RunFlowScript(graph);
    EXPECT_TRUE(GlobalScriptsManager::HasFlowScript("bell"));
    GlobalScriptsManager::TerminateAllRunningScripts();
    // Ending the script must leave the shared asset alone: loading the path again yields the very
    // same graph.
    EXPECT_EQ(Assets::Load<FlowGraph>("VisualScripts/GlobalScripts/bell"), graph);
}

TEST_F(ScriptHosts, AMissingVoiceOverCostsOneWarning) {
    GlobalScriptsManager::RunFlowScript("bell");
    Assets::LoadAsync<Object>("VoiceOvers/en/pedlar_hello").WaitForCompletion();
    // A missing voice-over is a warning and does not count as a problem, whereas a missing flow
    // graph is an error that a test has to expect.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Failed to load VoiceOver: en/pedlar_hello"));
    EXPECT_EQ(log.ProblemCount(), 0);
}

TEST_F(ScriptHosts, AWorldObjectRunsOneScriptThatWorksOnItsOwnRecord) {
    const Ref<WgoData> well = Record("well");
    WgoDataScriptsManager::CreateScript(well, "well");
    // The well already has a script, so this call adds none and the first one stays. The next call
    // brings a new record with the same id and does get a script, which makes two children.
    WgoDataScriptsManager::CreateScript(well, "bell");
    WgoDataScriptsManager::CreateScript(Record("well"), "well");
    EXPECT_EQ(wgoManager->GetTransform()->ChildCount(), 2);

    WgoDataScriptsManager::FireEvent(well, "pull");
    // The event reaches only the script of the given record; the other well's script, though it
    // runs the same graph, stays silent.
    EXPECT_EQ(heard, (List<std::string>{"well"}));
    EXPECT_TRUE(WgoDataScriptsManager::HasScript(well));

    WgoDataScriptsManager::DestroyScript(well);
    EXPECT_FALSE(WgoDataScriptsManager::HasScript(well));
    // Without a script, both destroying and firing log an error and return, so a second
    // destruction does no further harm.
    log.ExpectError("script for wgo data [well] has already been destroyed.");
    log.ExpectError("cannot find active script for wgo data [well].");
    WgoDataScriptsManager::DestroyScript(well);
    WgoDataScriptsManager::FireEvent(well, "pull");
}

TEST_F(ScriptHosts, AWorldObjectNodeInAGlobalScriptHasNoOwnRecord) {
    WriteContent("scripts/global/lost.yaml",
                 "type: FlowGraph\nflows: [[OnStart, NoteWgo, NoteWgo: {findById: true, WgoData: ''}]]");
    log.ExpectError("HMCustomFlowNode: Not found WgoData");
    GlobalScriptsManager::RunFlowScript("lost");
    // A global host has no record to fall back on. The flow still goes on past a node that finds
    // nothing, hence two notes.
    EXPECT_EQ(heard, (List<std::string>{"none", "none"}));
}

TEST_F(ScriptHosts, TheCachedPolicyHandsOutCopiesAndKeepsItsMasters) {
    FlowScriptAssetLoadPolicy::SetPolicy(FlowScriptAssetLoadPolicyType::Cached);
    EXPECT_TRUE(FlowScriptAssetLoadPolicy::UsesBackgroundPreload());
    FlowScriptAssetLoadPolicy::PreloadAsync();
    // The preload works over frames, so the cache is complete only after some have passed.
    StepFrames(3);
    ASSERT_TRUE(FlowScriptAssetCache::IsLoaded());
    EXPECT_EQ(FlowScriptAssetCache::LoadedCount(), 3);
    EXPECT_EQ(FlowScriptAssetLoadPolicy::PreloadProgress(), 1);

    const Ref<FlowGraph> copy = FlowScriptAssetLoadPolicy::Load("VisualScripts/GlobalScripts/bell");
    ASSERT_TRUE(copy);
    // Load gives out a copy, not the master, so a running script cannot change what later loads
    // receive. The copy keeps the name "bell".
    EXPECT_FALSE(FlowScriptAssetCache::IsCached(copy));
    EXPECT_EQ(copy->Name(), "bell");
    GlobalScriptsManager::FireEvent("bell", "ring");
    EXPECT_EQ(heard.Count(), 1);

    log.ExpectError("Flow script asset is not preloaded in cache: VisualScripts/GlobalScripts/nowhere.asset");
    // Under the cached policy a graph missing from the cache is an error and gives an empty
    // reference.
    EXPECT_FALSE(FlowScriptAssetLoadPolicy::Load("VisualScripts/GlobalScripts/nowhere"));

    // Switching to OnDemand drops the masters, so the count falls from 3 to 0 and the cache no
    // longer counts as loaded.
    FlowScriptAssetLoadPolicy::SetPolicy(FlowScriptAssetLoadPolicyType::OnDemand);
    EXPECT_EQ(FlowScriptAssetCache::LoadedCount(), 0);
    EXPECT_FALSE(FlowScriptAssetCache::IsLoaded());
}

}  // namespace
}  // namespace hollowmere
