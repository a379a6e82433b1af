// Nodes for the town's buildings: building one from a script, what the building of a character's tent offers, and
// the trade window of the vendor who lives there.

#include "engine/reflect/Reflect.h"
#include "game/crafting/CraftComponent.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/TownBuildingDef.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/items/NeedItemData.h"
#include "game/navigation/graphs/GDPointData.h"
#include "game/navigation/graphs/GdPointsData.h"
#include "game/progression/AnswerData.h"
#include "game/saves/GameSave.h"
#include "game/scripting/nodes/HMCustomFlowNode.h"
#include "game/town/TownBuildingConstruction.h"
#include "game/town/TownBuildingPlaceInteractionHandler.h"
#include "game/town/TownBuildingWgoComponent.h"
#include "game/town/TownSave.h"
#include "game/town/TownSystem.h"
#include "game/town/Trading.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/stations/UITownBuildingWindow.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"

namespace hollowmere {

// The point the player waits on while the building rises behind the fade.
class Flow_TownBuildingConsts {
public:
    // The postfix is half of a naming rule between code and world data: the waiting point has to
    // carry the tent point's id followed by exactly this text, or the lookup by id will not find
    // it.
    static constexpr std::string_view PLAYER_TP_DURING_FADE_POSTFIX = "_player_tp_during_fade";

    // An id of "tent_a" gives "tent_a_player_tp_during_fade". An empty id stays empty instead of
    // becoming the bare postfix, so PointById can turn it away before it searches.
    static std::string GetPlayerTpDuringFadeGdPointId(const std::string& tentPointId) {
        return tentPointId.empty() ? std::string() : tentPointId + std::string(PLAYER_TP_DURING_FADE_POSTFIX);
    }
};

namespace {

// The tent that a character of the town belongs to.
Ref<WgoData> LinkedPlace(const Ref<WgoData>& character) {
    // The save is fetched anew on each call, so nothing here holds on to a save that has since
    // been replaced. No character, no running save or no world data all end in null, which callers
    // treat as "no place".
    const Ref<GameSave> save = TownSave::Running();
    if (!character || !save || !save->worldData) return nullptr;
    const SGuid tent = character->LinkedToTownBuildingUniqueId();
    // A default id marks a character that is linked to no building, so it is answered with null
    // here and not looked up in the world data.
    return tent == SGuid() ? nullptr : save->worldData->GetWgoData(tent);
}

// Null goes in and null comes out, so the helpers can be nested, as in
// TownBuildingOf(LinkedPlace(...)), without a check between the steps.
Ref<TownBuildingWgoComponent> TownBuildingOf(const Ref<WgoData>& place) {
    return place ? place->GetTownBuildingWgoComponent() : nullptr;
}

// Null covers two cases that callers cannot tell apart: the place has no building component, or
// the component has no definition to give.
Ref<TownBuildingDef> CurrentBuilding(const Ref<WgoData>& place) {
    const Ref<TownBuildingWgoComponent> component = TownBuildingOf(place);
    return component ? component->TownBuildingDef() : nullptr;
}

// Levels form a chain through lvlUpId: the current definition names the next one, which is then
// looked up in the balance. This only finds the definition; whether the upgrade can be started now
// is for Flow_HasTownBuildingLevelUp to answer.
Ref<TownBuildingDef> NextLevel(const Ref<WgoData>& place) {
    const Ref<TownBuildingDef> building = CurrentBuilding(place);
    return building ? GameBalance::Me()->GetDataOrNull<TownBuildingDef>(building->lvlUpId) : nullptr;
}

// Each missing link on the way to the points, as well as an empty id, gives null, so the output
// ports hand a script null when a point is not set up.
Ref<GDPointData> PointById(const std::string& id) {
    const Ref<GameSave> save = TownSave::Running();
    if (id.empty() || !save || !save->worldData || !save->worldData->gdPointsData) return nullptr;
    return save->worldData->gdPointsData->GetGDPointDataById(id);
}

}  // namespace

class Flow_CreateTownBuilding final : public HMCustomFlowNode {
    void RegisterPorts() override {
        // The lambda reads the two inputs only when the action runs, so it may be registered
        // before the ports below are assigned.
        AddAction([this] { Build(); });
        townBuildingId = AddValueInput<std::string>("TownBuildingId");
        buildOnWgoData = AddValueInput<Ref<WgoData>>("BuildOnWgoData");
    }

    void Build() {
        const Ref<GameSave> save = TownSave::Running();
        // Without a running save or its town system there is nowhere to build, and the node leaves
        // without reading its inputs.
        if (!save || !save->townSystem) return;
        const Ref<TownBuildingDef> def = GameBalance::Me()->GetDataOrNull<TownBuildingDef>(townBuildingId.Value());
        save->townSystem->StartTownBuildingCraftOnWgoFromScript(def, buildOnWgoData.Value());
    }

    ValueInput<std::string> townBuildingId;
    ValueInput<Ref<WgoData>> buildOnWgoData;
};
REFLECT(Flow_CreateTownBuilding, HMCustomFlowNode) {}

// Answers where things stand for the building of a character's tent. Each output works its answer
// out when it is asked for, from the character to the linked place, to the scene configuration and
// then to the point, so it follows changes in the save and no order of calls is needed between the
// ports.
class Flow_GetTownBuildingData final : public HMCustomFlowNodeWithWgoData {
    void RegisterPorts() override {
        // This override replaces the base method, so the ports of the base class exist only
        // because of this call.
        HMCustomFlowNodeWithWgoData::RegisterPorts();
        AddValueOutput("TentWgoData", [this] { return LinkedPlace(GetWgoData()); });
        // The point outputs differ only in which id field of the configuration they read, so Point
        // takes a pointer to that member instead of having one method for each port.
        AddValueOutput("GdPointTent", [this] { return Point(&TownBuildingSceneConfiguration::gdPointTent); });
        AddValueOutput("GdPointHomeOutside",
                       [this] { return Point(&TownBuildingSceneConfiguration::gdPointHomeOutside); });
        AddValueOutput("GdPointHomeInside",
                       [this] { return Point(&TownBuildingSceneConfiguration::gdPointHomeInside); });
        // This point has no field of its own in the configuration. Its id is derived from the tent
        // point's id, so renaming the tent point means renaming the waiting point with it.
        AddValueOutput("GdPointPlayer", [this] {
            const Ref<TownBuildingSceneConfiguration> layouts = Layouts();
            return layouts ? PointById(Flow_TownBuildingConsts::GetPlayerTpDuringFadeGdPointId(layouts->gdPointTent))
                           : nullptr;
        });
    }

    // Null when the character has no linked place, when that place has no building component, or
    // when the component gives no configuration. Both users of this method pass that null on as
    // their own answer.
    Ref<TownBuildingSceneConfiguration> Layouts() const {
        const Ref<WgoData> place = LinkedPlace(GetWgoData());
        const Ref<TownBuildingWgoComponent> component = place ? place->GetTownBuildingWgoComponent() : nullptr;
        return component ? component->SceneConfiguration() : nullptr;
    }

    // The pointer to member names a field, not a value, so the id is read from whichever
    // configuration is current at the moment of the call.
    Ref<GDPointData> Point(std::string TownBuildingSceneConfiguration::* pointId) const {
        const Ref<TownBuildingSceneConfiguration> layouts = Layouts();
        return layouts ? PointById((*layouts).*pointId) : nullptr;
    }
};
REFLECT(Flow_GetTownBuildingData, HMCustomFlowNodeWithWgoData) {}

// Tells a script whether the building of its own character can go up a level and, if so, what
// still has to be met. Both outputs start again from the script's own object, so neither depends
// on the other having been read first.
class Flow_HasTownBuildingLevelUp final : public HMCustomFlowNode {
    void RegisterPorts() override {
        AddValueOutput("HasLevelUp", [this] { return HasLevelUp(); });
        AddValueOutput("UpgradeLock", [this] { return UpgradeLock(); });
    }

    // The place has to have a building with a further level and no craft under way. A place
    // without a craft component counts as idle; one whose craft has started answers false even
    // though the next level exists.
    bool HasLevelUp() const {
        const Ref<WgoData> place = LinkedPlace(SelfWgoData());
        const Ref<TownBuildingWgoComponent> building = TownBuildingOf(place);
        const Ref<CraftComponent> crafts = place ? place->GetCraftComponent() : nullptr;
        return building && building->HasLevelUp() && !(crafts && crafts->IsStarted());
    }

    // Null does not by itself mean that the upgrade is free to start: it is also the answer when
    // there is no level to offer or no definition for it. A script has to read HasLevelUp together
    // with this port to tell these cases apart.
    Ref<SmartRes> UpgradeLock() const {
        if (!HasLevelUp()) return nullptr;
        const Ref<TownBuildingDef> next = NextLevel(LinkedPlace(SelfWgoData()));
        // A next level with no requirements has nothing to show as a lock, so it answers null too
        // and the handler is not asked.
        if (!next || next->upgradeRequirements.IsEmpty()) return nullptr;
        return TownBuildingPlaceInteractionHandler::GetUpgradeRequirementsLockRes(next);
    }
};
REFLECT(Flow_HasTownBuildingLevelUp, HMCustomFlowNode) {}

// The port keeps the name the scripts know it by.
class Flow_HasTownBuildingVendor final : public HMCustomFlowNode {
    void RegisterPorts() override {
        AddValueOutput("HasLevelUp", [this] {
            // The chain may end in null for a character without a building, and the check below
            // then answers false.
            const Ref<TownBuildingWgoComponent> building = TownBuildingOf(LinkedPlace(SelfWgoData()));
            return building && building->HasVendor();
        });
    }
};
REFLECT(Flow_HasTownBuildingVendor, HMCustomFlowNode) {}

class Flow_ShowVendorWindowOnTownBuildingChar final : public HMCustomFlowNode {
    void RegisterPorts() override {
        AddFlowInput("In", &Flow_ShowVendorWindowOnTownBuildingChar::Show);
        out = AddFlowOutput("Out");
        onClosed = AddFlowOutput("OnClosed");
    }

    // Out is called as soon as the window has been asked for and does not wait for the trade to
    // end. What must happen after the trade belongs on OnClosed, which carries the same flow on
    // later.
    void Show(Flow flow) {
        const Ref<TownBuildingDef> building = CurrentBuilding(LinkedPlace(SelfWgoData()));
        // With no building found the call is still made, with an empty vendor id, so the handling
        // of that case lies with Trading.
        Trading::ShowVendorWindow(building ? building->vendorId : std::string(), onClosed.Later(flow));
        out.Call(flow);
    }

    FlowOutput out;
    FlowOutput onClosed;
};
REFLECT(Flow_ShowVendorWindowOnTownBuildingChar, HMCustomFlowNode) {}

// Opens the town building window for the script's own place, or with `isForLevelUp` for the next level of the
// building that the script's character lives in.
class Flow_OpenTownBuildingWindow final : public HMCustomFlowNode {
    void RegisterPorts() override {
        AddFlowInput("In", &Flow_OpenTownBuildingWindow::Open);
        out = AddFlowOutput("Out");
        onBuildPressed = AddFlowOutput("OnBuildPressed");
    }

    // The window is opened and the flow goes on through Out at once; the choice of the player
    // comes back later through the callback, by way of Build. Out is called whether or not a
    // window could be opened, so it is no sign that one is showing.
    void Open(Flow flow) {
        // The place is stored in the field, not just in a local, because Build runs from the
        // window's callback after this method has returned and needs to know where to build.
        buildOnWgoData = isForLevelUp ? LinkedPlace(SelfWgoData()) : SelfWgoData();
        const Ref<WgoData> place = buildOnWgoData;
        const Ref<UITownBuildingWindow> window = MireUI::GetWindow<UITownBuildingWindow>();
        if (place && window) {
            // The flow is captured by value since the parameter is gone by the time the player
            // presses the button. The callback also uses this node, both for the stored place and
            // for the output port.
            const UITownBuildingWindowData::BuildPressed pressed{
                this, [this, flow](Ref<TownBuildingDef> building, List<Ref<NeedItemData>> needs) {
                    Build(std::move(building), std::move(needs), flow);
                }};
            window->Open(New<UITownBuildingWindowData>(GameScene::GetWgoViewGlobal(place->UniqueId()),
                                                       MainGame::GetPlayerData(), Offers(place), pressed));
        } else if (!place) {
            Log::Warning("Flow_OpenTownBuildingWindow: no building place to open the window for");
        }
        out.Call(flow);
    }

    // For a level up the list holds one building at most, the next level, and it is empty when
    // there is none. Otherwise the component decides what may be built on the place.
    List<Ref<TownBuildingDef>> Offers(const Ref<WgoData>& place) const {
        if (!isForLevelUp) return TownBuildingWgoComponent::GetAvailableBuildings(place);
        List<Ref<TownBuildingDef>> offers;
        if (const Ref<TownBuildingDef> next = NextLevel(place)) offers.Add(next);
        return offers;
    }

    // OnBuildPressed is not called here but handed to TryBuild as a callback, so the construction
    // code decides if and when the script goes on through it.
    void Build(Ref<TownBuildingDef> building, List<Ref<NeedItemData>> needs, Flow flow) {
        TownBuildingConstruction::TryBuild(buildOnWgoData, std::move(building), std::move(needs),
                                           onBuildPressed.Later(flow));
    }

    // Changes both the place that is used and the list that is offered, so the two reads of this
    // flag have to agree: Open picks the character's building, and Offers its next level.
    bool isForLevelUp = false;
    FlowOutput out;
    FlowOutput onBuildPressed;
    // Written by Open and read by Build. A second Open on the same node replaces it, so Build uses
    // the place of the latest one.
    Ref<WgoData> buildOnWgoData;
    REFLECTED(Flow_OpenTownBuildingWindow);
};
REFLECT(Flow_OpenTownBuildingWindow, HMCustomFlowNode) { FIELD(isForLevelUp); }

}  // namespace hollowmere
