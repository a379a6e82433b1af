// Nodes that find, make, remove, move and change the world objects of the scenes.

#include "engine/core/Log.h"
#include "engine/core/math/Math.h"
#include "engine/reflect/Reflect.h"
#include "game/definitions/ItemType.h"
#include "game/fights/agents/HPComponent.h"
#include "game/gameflow/MainGame.h"
#include "game/items/drops/DropData.h"
#include "game/items/drops/DropView.h"
#include "game/navigation/graphs/GDPointData.h"
#include "game/navigation/graphs/GdPointsData.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerInteractionComponent.h"
#include "game/rendering/WorldFX.h"
#include "game/scripting/nodes/HMCustomFlowNode.h"
#include "game/world/data/InteractionEvent.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoDataCache.h"
#include "game/world/data/WgoDataEvents.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/world/interactions/IInteractionHandler.h"
#include "game/world/interactions/IWGOInteractionHandler.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

namespace {

constexpr const char* PUFF_EFFECT = "puff_npc";

// The first record of a definition id, or else of a custom tag; an empty key finds nothing.
Ref<WgoData> FirstByIdOrTag(const Ref<WorldData>& world, const std::string& wgoId, const std::string& customTag) {
    // The id wins over the tag. The tag is tried when the id is empty and also when the id finds
    // no record, so a wrong id with a good tag still gives a result.
    if (!wgoId.empty()) {
        if (Ref<WgoData> byId = world->GetWgoData(std::string_view(wgoId))) return byId;
    }
    return customTag.empty() ? nullptr : world->GetWgoDataByCustomTag(customTag);
}

// Used by the nodes that report a missing record with the id the script gave. Several others here,
// such as those that hide an object or set its immunity, pass over it silently.
void LogMissingRecord(const std::string& givenId) {
    Log::Error("[{0}]: not found wgoData: {1}", "HMCustomFlowNode", givenId);
}

}  // namespace

// Finds one record by id or tag, or all records with a tag, when an output is read. The list mode
// has no id port and searches by tag alone.
class Flow_FindWgoData final : public HMCustomFlowNode {
    REFLECTED(Flow_FindWgoData);

public:
    std::string Name() const override { return getList ? "Find WgoData List By Tag" : "Find WgoData"; }

private:
    void RegisterPorts() override {
        // The flag decides which ports exist, so Find and FindList each rely on being reachable
        // only in their own mode; wgoId is not registered for a list.
        if (getList) {
            AddValueOutput("wgoDataList", [this] { return FindList(); });
        } else {
            wgoId = AddValueInput<std::string>("wgoId");
            AddValueOutput("wgoData", [this] { return Find(); });
        }
        customTag = AddValueInput<std::string>("customTag");
        // Optional, so a script can test for a record without reading the main output, which logs
        // an error when nothing is found.
        if (displayFoundStateOuput) AddValueOutput("wasFound", [this] { return WasFound(); });
    }

    Ref<WgoData> Find() const {
        const std::string id = wgoId.Value();
        const Ref<WgoData> found = FirstByIdOrTag(WorldData(), id, customTag.Value());
        // The message shows only the id, even when the search went by tag.
        if (!found) Log::Error("Flow_FindWgoData: WGO [{0}] is null", id);
        return found;
    }

    // Read again at every use, so it follows the world as records with the tag come and go.
    List<Ref<WgoData>> FindList() const {
        const Ref<WgoDataList> tagged = TaggedList();
        if (!tagged) {
            Log::Error("Flow_FindWgoData: WGO [] is null");
            return {};
        }
        // The caller gets a snapshot, so a loop over it is not disturbed when records gain or lose
        // the tag.
        return tagged->Snapshot();
    }

    Ref<WgoDataList> TaggedList() const {
        const std::string tag = customTag.Value();
        return tag.empty() ? nullptr : WorldData()->GetWgoDataListByCustomTag(tag);
    }

    // Searches afresh with the same rules as the main output but logs nothing. A list that exists
    // but is empty counts as not found.
    bool WasFound() const {
        if (getList) {
            const Ref<WgoDataList> tagged = TaggedList();
            return tagged && !tagged->IsEmpty();
        }
        return static_cast<bool>(FirstByIdOrTag(WorldData(), wgoId.Value(), customTag.Value()));
    }

    bool getList = false;
    bool displayFoundStateOuput = false;
    ValueInput<std::string> wgoId;
    ValueInput<std::string> customTag;
};
REFLECT(Flow_FindWgoData, HMCustomFlowNode) {
    FIELD(getList);
    FIELD(displayFoundStateOuput);
}

// Sends the flow to Yes or No by the same search as Flow_FindWgoData, id first and then tag. The
// two outputs repeat the inputs as given, not the id or tag of the record found.
class Flow_HasWgoDataInWorld final : public HMCustomFlowNode {
    void RegisterPorts() override {
        AddCondition([this] { return static_cast<bool>(FirstByIdOrTag(WorldData(), wgoId.Value(), tag.Value())); },
                     "Yes", "No");
        wgoId = AddValueInput<std::string>("WgoId");
        tag = AddValueInput<std::string>("customTag");
        AddValueOutput("wgoId", [this] { return wgoId.Value(); });
        AddValueOutput("customTag", [this] { return tag.Value(); });
    }

    ValueInput<std::string> wgoId;
    ValueInput<std::string> tag;
};
REFLECT(Flow_HasWgoDataInWorld, HMCustomFlowNode) {}

class Flow_GetWgoIdFromData final : public HMCustomFlowNodeWithWgoData {
    void RegisterPorts() override {
        HMCustomFlowNodeWithWgoData::RegisterPorts();
        AddValueOutput("wgoId", [this] {
            const Ref<WgoData> record = GetWgoData();
            // Without a record both texts are empty, so an empty text can mean a missing object as
            // well as an object without a tag.
            return record ? record->id : std::string();
        });
        AddValueOutput("wgoCustomTag", [this] {
            const Ref<WgoData> record = GetWgoData();
            return record ? record->CustomTag() : std::string();
        });
    }
};
REFLECT(Flow_GetWgoIdFromData, HMCustomFlowNodeWithWgoData) {}

class Flow_GetWgoDataPos final : public HMCustomFlowNodeWithWgoData {
    void RegisterPorts() override {
        HMCustomFlowNodeWithWgoData::RegisterPorts();
        AddValueOutput("Pos", [this] {
            const Ref<WgoData> record = GetWgoData();
            // A missing record gives the default vector, which a script cannot tell from an object
            // standing at that very place.
            return record ? record->Position() : Vector3();
        });
    }
};
REFLECT(Flow_GetWgoDataPos, HMCustomFlowNodeWithWgoData) {}

class Flow_GetWorldZoneQuality final : public HMCustomFlowNode {
    void RegisterPorts() override {
        zoneId = AddValueInput<std::string>("WorldZoneId");
        AddValueOutput("quality", [this] { return Quality(); });
    }

    // The zone's total is turned into a whole number for the script. An unknown zone is logged and
    // gives 0, the same value as a zone whose quality is 0.
    int Quality() const {
        const std::string id = zoneId.Value();
        const Ref<WorldZoneData> zone = WorldData()->GetWorldZoneDataById(id);
        if (!zone) {
            Log::Error("Can't find world zone with id {0}", id);
            return 0;
        }
        return Math::ToInt(zone->GetTotalQuality());
    }

    ValueInput<std::string> zoneId;
};
REFLECT(Flow_GetWorldZoneQuality, HMCustomFlowNode) {}

class Flow_SpawnWgo final : public HMCustomFlowNode {
    void RegisterPorts() override {
        AddAction([this] { Spawn(); });
        id = AddValueInput<std::string>("Id");
        customTag = AddValueInput<std::string>("CustomTag");
        position = AddValueInput<Vector3>("Position");
        worldId = AddValueInput<std::string>("WorldId");
        AddValueOutput("WgoData", [this] { return spawnedData; });
    }

    // Adds a new record to the world and keeps it for the WgoData output. The output repeats the
    // latest run's result and makes nothing itself, so reading it before the first run gives null.
    void Spawn() {
        std::string sceneId = worldId.Value();
        // With no scene named, the object is put in the scene where the player is now.
        if (sceneId.empty()) sceneId = PlayerData()->currentGameSceneId;
        Ref<WgoData> made;
        if (!WorldData()->AddWgoData(id.Value(), position.Value(), sceneId, customTag.Value(), made, false)) {
            // A failed run clears the result, so the output does not go on showing the object of
            // an earlier run.
            made = nullptr;
        }
        spawnedData = made;
    }

    ValueInput<std::string> id;
    ValueInput<std::string> customTag;
    ValueInput<Vector3> position;
    ValueInput<std::string> worldId;
    Ref<WgoData> spawnedData;
};
REFLECT(Flow_SpawnWgo, HMCustomFlowNode) {}

class Flow_DestroyWgoData final : public HMCustomFlowNodeWithWgoData {
    REFLECTED(Flow_DestroyWgoData);

public:
    std::string Name() const override { return destroyList ? "Destroy WgoData List" : "Destroy WgoData"; }

private:
    void RegisterPorts() override {
        AddAction([this] { Destroy(); });
        // In list mode the base's ports are left out, so the single-record input exists only when
        // Destroy will read it.
        if (destroyList) {
            wgoDataList = AddValueInput<List<Ref<WgoData>>>("wgoDataList");
        } else {
            HMCustomFlowNodeWithWgoData::RegisterPorts();
        }
    }

    // The list is copied first: the world's own tag list shrinks with every removal, and a list of another node
    // does not, and both must lose every record exactly once.
    void Destroy() const {
        if (!destroyList) {
            if (const Ref<WgoData> record = GetWgoData()) WorldData()->RemoveWgoDataFromGameScene(record, true);
            return;
        }
        const List<Ref<WgoData>> records = wgoDataList.Value().Snapshot();
        for (const Ref<WgoData>& record : records) {
            // Empty entries are skipped, so one gap in a list does not stop the rest from being
            // removed.
            if (record) WorldData()->RemoveWgoDataFromGameScene(record, true);
        }
    }

    bool destroyList = false;
    ValueInput<List<Ref<WgoData>>> wgoDataList;
};
REFLECT(Flow_DestroyWgoData, HMCustomFlowNodeWithWgoData) { FIELD(destroyList); }

class Flow_ReplaceWgoData final : public HMCustomFlowNodeWithWgoData {
    REFLECTED(Flow_ReplaceWgoData);

    void RegisterPorts() override {
        HMCustomFlowNodeWithWgoData::RegisterPorts();
        AddAction([this] { Replace(); });
        newWgoId = AddValueInput<std::string>("newWgoId");
    }

    // The flag picks the world's call: ChangeWgoData when data is to be carried over,
    // ReplaceWgoData when not. The new id is passed on unchecked in both cases.
    void Replace() const {
        const Ref<WgoData> record = GetWgoData();
        if (!record) {
            LogMissingRecord(GivenWgoId());
            return;
        }
        if (transferDataToNewWgo) {
            WorldData()->ChangeWgoData(record, newWgoId.Value());
        } else {
            WorldData()->ReplaceWgoData(record, newWgoId.Value());
        }
    }

    bool transferDataToNewWgo = false;
    ValueInput<std::string> newWgoId;
};
REFLECT(Flow_ReplaceWgoData, HMCustomFlowNodeWithWgoData) { FIELD(transferDataToNewWgo); }

class Flow_SetWGOPosition final : public HMCustomFlowNodeWithWgoData {
    REFLECTED(Flow_SetWGOPosition);

    void RegisterPorts() override {
        HMCustomFlowNodeWithWgoData::RegisterPorts();
        AddAction([this] { Move(); });
        AddValueOutput("GDPointData", [this] { return Target(); });
        if (findGdPointById) {
            gdPointId = AddValueInput<std::string>("gdPointId");
        } else {
            gdPointData = AddValueInput<Ref<GDPointData>>("gdPointData");
        }
    }

    // Serves both the move and the GDPointData output, so the two agree on the point. By id it is
    // looked up anew each time; otherwise it comes straight from the input.
    Ref<GDPointData> Target() const {
        if (!findGdPointById) return gdPointData.Value();
        return WorldData()->gdPointsData->GetGDPointDataById(gdPointId.Value());
    }

    void Move() const {
        const Ref<WgoData> record = GetWgoData();
        // The point is not looked up when the record is missing, so the one test below covers
        // both. No effect is shown in that case either.
        const Ref<GDPointData> point = record ? Target() : nullptr;
        if (!point) return;
        // The position is read separately for each effect: this one appears where the object
        // stood, the later one where it has arrived. Moving either line past SetPosition would put
        // its effect in the wrong place.
        if (fxBefore) WorldFX::Spawn(record->Position(), PUFF_EFFECT);
        // Only the point's position is handed over, not its scene.
        record->SetPosition(point->Position());
        if (fxAfter) WorldFX::Spawn(record->Position(), PUFF_EFFECT);
    }

    bool findGdPointById = false;
    bool fxBefore = false;
    bool fxAfter = false;
    ValueInput<std::string> gdPointId;
    ValueInput<Ref<GDPointData>> gdPointData;
};
REFLECT(Flow_SetWGOPosition, HMCustomFlowNodeWithWgoData) {
    FIELD(findGdPointById);
    FIELD(fxBefore);
    FIELD(fxAfter);
}

class Flow_ApplyWgoDataPartState final : public HMCustomFlowNodeWithWgoData {
public:
    std::string Name() const override { return "Apply WgoData Part State"; }

private:
    void RegisterPorts() override {
        HMCustomFlowNodeWithWgoData::RegisterPorts();
        AddAction([this] { Apply(); });
        wgoPartId = AddValueInput<std::string>("wgoPartId");
    }

    void Apply() const {
        const Ref<WgoData> record = GetWgoData();
        if (!record) {
            LogMissingRecord(GivenWgoId());
            return;
        }
        record->ApplyWgoPartState(wgoPartId.Value(), -1);
    }

    ValueInput<std::string> wgoPartId;
};
REFLECT(Flow_ApplyWgoDataPartState, HMCustomFlowNodeWithWgoData) {}

class Flow_SetWgoHiddenState final : public HMCustomFlowNodeWithWgoData {
    REFLECTED(Flow_SetWgoHiddenState);

public:
    std::string Name() const override { return hide ? "Hide Wgo" : "Show Wgo"; }

private:
    void RegisterPorts() override {
        HMCustomFlowNodeWithWgoData::RegisterPorts();
        AddAction([this] {
            // The flag is a field of the node, not an input, so one node either hides or shows; a
            // script that does both needs two nodes.
            if (const Ref<WgoData> record = GetWgoData()) record->SetIsHidden(hide);
        });
    }

    bool hide = true;
};
REFLECT(Flow_SetWgoHiddenState, HMCustomFlowNodeWithWgoData) { FIELD(hide); }

class Flow_SetWgoInteractableState final : public HMCustomFlowNodeWithWgoData {
    void RegisterPorts() override {
        HMCustomFlowNodeWithWgoData::RegisterPorts();
        AddAction([this] {
            // Here the state comes from an input and is read at each run, so the same node can
            // switch an object on and off.
            if (const Ref<WgoData> record = GetWgoData()) record->SetIsInteractable(isInteractable.Value());
        });
        isInteractable = AddValueInput<bool>("isInteractable?");
    }

    ValueInput<bool> isInteractable;
};
REFLECT(Flow_SetWgoInteractableState, HMCustomFlowNodeWithWgoData) {}

class Flow_SetWgoDamageImmunity final : public HMCustomFlowNodeWithWgoData {
    REFLECTED(Flow_SetWgoDamageImmunity);

public:
    std::string Name() const override { return Format("Set {0} Damage Immunity", isPlayer ? "Player" : "Wgo"); }

private:
    void RegisterPorts() override {
        AddAction([this] { Apply(); });
        hasDamageImmunity = AddValueInput<bool>("hasDamageImmunity");
        // The player needs no record, so the base's ports are made only for other objects.
        // RecordHitPoints, which reads them, is called only in that mode.
        if (!isPlayer) HMCustomFlowNodeWithWgoData::RegisterPorts();
    }

    void Apply() const {
        const Ref<HPComponent> hitPoints = isPlayer ? PlayerData()->hpComponent : RecordHitPoints();
        // An object without hit points is left alone, the same as a missing one.
        if (hitPoints) hitPoints->SetIsImmuneToDamage(hasDamageImmunity.Value());
    }

    Ref<HPComponent> RecordHitPoints() const {
        const Ref<WgoData> record = GetWgoData();
        return record ? record->HpComponent() : nullptr;
    }

    bool isPlayer = false;
    ValueInput<bool> hasDamageImmunity;
};
REFLECT(Flow_SetWgoDamageImmunity, HMCustomFlowNodeWithWgoData) { FIELD(isPlayer); }

class Flow_AddInteractionEvent final : public HMCustomFlowNodeWithWgoData {
    REFLECTED(Flow_AddInteractionEvent);

public:
    std::string Name() const override { return remove ? "Remove Interaction Event" : "Add Interaction Event"; }

private:
    void RegisterPorts() override {
        AddAction([this] { Apply(); });
        HMCustomFlowNodeWithWgoData::RegisterPorts();
        eventId = AddValueInput<std::string>("eventId");
    }

    void Apply() const {
        const Ref<WgoData> record = GetWgoData();
        if (!record) return;
        // Removal goes by the event's id alone; isFake matters only when adding.
        if (remove) {
            WgoEvents::RemoveInteractionEvent(*record, eventId.Value());
        } else {
            WgoEvents::AddInteractionEvent(*record, eventId.Value(), isFake);
        }
    }

    bool remove = false;
    bool isFake = false;
    ValueInput<std::string> eventId;
};
REFLECT(Flow_AddInteractionEvent, HMCustomFlowNodeWithWgoData) {
    FIELD(remove);
    FIELD(isFake);
}

// Marks the object nearest to the player for work, and takes the mark away again on the next run.
class Flow_ToggleNearestWgoWorkEvent final : public HMCustomFlowNode {
    REFLECTED(Flow_ToggleNearestWgoWorkEvent);

    void RegisterPorts() override {
        AddAction([this] { Toggle(); });
        AddValueOutput("WgoData", [this] { return LastTarget(); });
    }

    // The mark is remembered by unique id and looked up at every use, so the node does not hold on
    // to the record itself. Before the first mark, and after one is taken away, the result is
    // null.
    Ref<WgoData> LastTarget() const {
        if (lastTargetUniqueId.IsEmpty()) return nullptr;
        return WorldData()->GetWgoData(lastTargetUniqueId);
    }

    static bool HoldsEvent(const Ref<WgoData>& record, const std::string& eventId) {
        return record->EventsIfMade().Any([&](const Ref<InteractionEvent>& event) { return event->str == eventId; });
    }

    void Toggle() {
        const Ref<WgoData> last = LastTarget();
        // Each run does one thing. The first marks A, the second finds the event still on A,
        // removes it and forgets A, the third marks whatever is nearest then. If A has lost its
        // event by other means, the second run marks the nearest at once.
        if (last && HoldsEvent(last, WorkEventId)) {
            WgoEvents::RemoveInteractionEvent(*last, WorkEventId);
            lastTargetUniqueId = SGuid::Empty();
            return;
        }
        const Ref<WgoData> nearest = NearestToPlayer();
        // The remembered id is left as it was when nothing is found, so the output still refers to
        // the earlier target.
        if (!nearest) {
            Log::Warning("Flow_ToggleNearestWgoWorkEvent: no WGO found near the player");
            return;
        }
        // Added as a fake event, the kind that lets the object's own interaction go ahead when the
        // player uses it.
        WgoEvents::AddInteractionEvent(*nearest, WorkEventId, true);
        lastTargetUniqueId = nearest->UniqueId();
    }

    // Among equal distances the record met first stays; there is no limit to the distance.
    Ref<WgoData> NearestToPlayer() const {
        const Ref<hollowmere::PlayerData> player = PlayerData();
        const Ref<hollowmere::WorldData> world = WorldData();
        if (!player || !world) return nullptr;
        Ref<WgoData> best;
        // Holds a squared distance and means nothing until best is set, which is why the
        // comparison below tests best first. Without that test the starting 0 would turn every
        // record away.
        float bestDistance = 0;
        for (const Ref<WgoData>& record : world->Cache()->wgoDataByUidCache.Values()) {
            if (!IsCandidate(record, player->currentGameSceneId)) continue;
            // Squares are enough for comparing and spare the root: distances 3 and 4 become 9 and
            // 16 and keep their order. A distance limit added here would have to be squared as
            // well.
            const float distance = (record->Position() - player->Position()).SqrMagnitude();
            if (best && distance >= bestDistance) continue;
            best = record;
            bestDistance = distance;
        }
        return best;
    }

    // Hidden and temporary objects are left out. An empty scene id lets in records of every scene;
    // otherwise the record must be in the player's own.
    static bool IsCandidate(const Ref<WgoData>& record, const std::string& sceneId) {
        if (record->IsHidden() || record->isTempObject) return false;
        return sceneId.empty() || record->WorldId() == sceneId;
    }

    // Reflected, so it can be set per node. Adding, finding and removing all use it, and a mark
    // made under one name is not found under another.
    std::string WorkEventId = "work";
    SGuid lastTargetUniqueId;
};
REFLECT(Flow_ToggleNearestWgoWorkEvent, HMCustomFlowNode) { FIELD(WorkEventId); }

// Does for the player what the interaction key would do with whatever stands in front of the player.
class Flow_TryInteract final : public HMCustomFlowNode {
    void RegisterPorts() override {
        AddFlowInput("In", &Flow_TryInteract::TryInteract);
        out = AddFlowOutput("Out");
        onSuccess = AddFlowOutput("OnSuccess");
        onFail = AddFlowOutput("OnFail");
    }

    void TryInteract(Flow flow) {
        // The interaction is done before any output is called. Out then comes first, whatever the
        // result, followed by exactly one of OnSuccess and OnFail.
        const bool succeeded = Interact();
        out.Call(flow);
        (succeeded ? onSuccess : onFail).Call(flow);
    }

    static bool Interact() {
        const Ref<PlayerController> player = MainGame::GetPlayerController();
        const Ref<PlayerInteractionComponent> finder = player->GetPlayerInteractionComponent();
        // Drops go before world objects: when a big drop accepts the interaction, the object in
        // front of the player is not touched in this run.
        if (InteractWithDrop(finder)) return true;
        const Ref<Wgo> target = finder->WgoUnderInteraction();
        return target && InteractWithWgo(target, player);
    }

    static bool InteractWithDrop(const Ref<PlayerInteractionComponent>& finder) {
        Ref<DropView> drop = finder->BigDropUnderInteraction();
        // The closest drop is looked for only when none is under interaction already.
        if (!drop) drop = ClosestBigDrop(finder);
        const Ref<IInteractionHandler> handler = drop ? drop->InteractionHandler() : nullptr;
        // A drop that offers nothing right now returns false, which lets Interact go on to the
        // world object.
        if (!handler || !handler->HasInteraction()) return false;
        handler->Interact();
        return true;
    }

    // Small drops are picked up by walking over them; only a big one is interacted with.
    static Ref<DropView> ClosestBigDrop(const Ref<PlayerInteractionComponent>& finder) {
        const Ref<DropView> closest = finder->TryGetClosestInteractionTarget();
        const Ref<DropData> data = closest ? closest->Data() : nullptr;
        // The condition covers the whole test: no drop, no data or any other size gives null.
        return data && data->Size() == ItemSize::Big ? closest : nullptr;
    }

    // A waiting event goes first, unless only the object's second interaction is offered; a fake one lets the
    // object's own interaction decide.
    static bool InteractWithWgo(const Ref<Wgo>& target, const Ref<PlayerController>& player) {
        const Ref<WgoData> record = target->Data();
        const Ref<IWGOInteractionHandler> handler = target->InteractionHandler();
        if (!record || !handler) return false;
        const bool hasMain = handler->HasInteraction(player);
        // True only when the second interaction is on offer and the main one is not. This node
        // does not perform the second one, so that case ends as a failure, and a waiting event
        // stays unfired.
        const bool onlySecond = !hasMain && handler->HasInteraction2(player);
        // With an event waiting and the main interaction on offer, a fired event ends the run
        // here. If firing returns false, the main interaction still gets its turn below. With
        // neither interaction on offer the event is tried all the same, and then decides the
        // result alone.
        if (!record->EventsIfMade().IsEmpty() && !onlySecond && WgoEvents::FireInteractionEvent(*record)) return true;
        return hasMain && handler->Interact(player);
    }

    FlowOutput out;
    FlowOutput onSuccess;
    FlowOutput onFail;
};
REFLECT(Flow_TryInteract, HMCustomFlowNode) {}

}  // namespace hollowmere
