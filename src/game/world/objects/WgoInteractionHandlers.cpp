/*
 * Chooses the handler for an object from the state of its record and the interaction type of its
 * definition, by way of a table of maker functions. ReinitBalanceRelatedStuff stores the result
 * and, if it is a reservoir handler, goes on to SetUpReservoirFishingStock, so the choice has to
 * come first. That step fills an empty reservoir with its fish and registers one game logic per
 * kind of fish to bring the stock back. The stock lives in the record and the logics in the save,
 * not in the view, so a repeated call finds them there.
 */
#include "game/building/BuildInteractionHandler.h"
#include "game/conveyors/interaction/ConveyorCellInteractionHandler.h"
#include "game/conveyors/interaction/ConveyorTransporterStationInteractionHandler.h"
#include "game/conveyors/interaction/PowerSourceInteractionHandler.h"
#include "game/crafting/AlchemyInteractionHandler.h"
#include "game/crafting/AutopsyInteractionHandler.h"
#include "game/crafting/CargoLiftInteractionHandler.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftInteractionHandler.h"
#include "game/crafting/CrematoriumInteractionHandler.h"
#include "game/crafting/EmbalmInteractionHandler.h"
#include "game/crafting/GardenInteractionHandler.h"
#include "game/crafting/PanicReductionMachineInteractionHandler.h"
#include "game/crafting/ReservoirInteractionHandler.h"
#include "game/crafting/SurveyInteractionHandler.h"
#include "game/crafting/WellUpgradeInteractionHandler.h"
#include "game/definitions/CraftDef.h"
#include "game/definitions/FishingDef.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/WGODef.h"
#include "game/environment/EnvironmentEngine.h"
#include "game/fights/BarricadeInteractionHandler.h"
#include "game/fights/FightBuildInteractionHandler.h"
#include "game/fights/FightersContainerInteractionHandler.h"
#include "game/fights/FlagInteractionHandler.h"
#include "game/fights/FlagStandInteractionHandler.h"
#include "game/gameflow/MainGame.h"
#include "game/items/ChestInteractionHandler.h"
#include "game/items/CrowNestInteractionHandler.h"
#include "game/items/RiverDumpInteractionHandler.h"
#include "game/items/TakeAllInteractionHandler.h"
#include "game/navigation/graphs/TeleportMilestoneInteractionHandler.h"
#include "game/player/ladder/LadderInteractionHandler.h"
#include "game/saves/GameSave.h"
#include "game/scripting/CustomGameLogicData.h"
#include "game/scripting/GameLogicsSystemData.h"
#include "game/town/ChoirPlaceInteractionHandler.h"
#include "game/town/PrayerStandInteractionHandler.h"
#include "game/town/TownBuildingPlaceInteractionHandler.h"
#include "game/town/TownPaletteInteractionHandler.h"
#include "game/world/data/WgoData.h"
#include "game/world/interactions/CustomInteractionHandler.h"
#include "game/world/interactions/DefaultInteractionHandler.h"
#include "game/world/interactions/GraveInteractionHandler.h"
#include "game/world/interactions/ScriptInteractionHandler.h"
#include "game/world/interactions/WorkInteractionHandler.h"
#include "game/world/objects/Wgo.h"
#include "game/zombies/GardenStationInteractionHandler.h"
#include "game/zombies/PorterStationInteractionHandler.h"
#include "game/zombies/ResurrectionInteractionHandler.h"
#include "game/zombies/StationInteractionHandler.h"
#include "game/zombies/ZombieCarrierInteractionHandler.h"
#include "game/zombies/ZombieClayInteractionHandler.h"
#include "game/zombies/ZombieInteractionHandler.h"
#include "game/zombies/ZombieMineInteractionHandler.h"
#include "game/zombies/ZombieSandInteractionHandler.h"
#include "game/zombies/ZombieSawmillInteractionHandler.h"

// Which handler turns the player's keys into actions at an object, and the balance that comes with a loaded look.

namespace hollowmere {
namespace {

using Type = WGODef::InteractionType;
using MakeHandler = Ref<WGOInteractionHandlerBase> (*)();

// Gives every handler type a plain function of the same signature, so the table can hold pointers
// and a handler is created only when its entry is called.
template <class T>
Ref<WGOInteractionHandlerBase> Make() {
    return New<T>();
}

// Built on the first call and shared by all views after that. A new interaction type needs an
// entry here; until it has one, GetNewInteractionHandler falls back to the default handler for it
// without any error.
const OrderedMap<Type, MakeHandler>& HandlerTable() {
    static const OrderedMap<Type, MakeHandler> table = {
        {Type::None, &Make<DefaultInteractionHandler>},
        {Type::Work, &Make<WorkInteractionHandler>},
        {Type::Craft, &Make<CraftInteractionHandler>},
        {Type::Script, &Make<ScriptInteractionHandler>},
        {Type::CustomInteraction, &Make<CustomInteractionHandler>},
        {Type::Builder, &Make<BuildInteractionHandler>},
        {Type::Chest, &Make<ChestInteractionHandler>},
        {Type::Grave, &Make<GraveInteractionHandler>},
        {Type::Ladder, &Make<LadderInteractionHandler>},
        {Type::PrayerStand, &Make<PrayerStandInteractionHandler>},
        {Type::Autopsy, &Make<AutopsyInteractionHandler>},
        {Type::Garden, &Make<GardenInteractionHandler>},
        {Type::Zombie, &Make<ZombieInteractionHandler>},
        {Type::Survey, &Make<SurveyInteractionHandler>},
        {Type::Alchemy, &Make<AlchemyInteractionHandler>},
        {Type::Reservoir, &Make<ReservoirInteractionHandler>},
        {Type::Barricade, &Make<BarricadeInteractionHandler>},
        {Type::Flag, &Make<FlagInteractionHandler>},
        {Type::Station, &Make<StationInteractionHandler>},
        {Type::TownBuildingPlace, &Make<TownBuildingPlaceInteractionHandler>},
        {Type::ConveyorCell, &Make<ConveyorCellInteractionHandler>},
        {Type::PowerSource, &Make<PowerSourceInteractionHandler>},
        {Type::TakeAll, &Make<TakeAllInteractionHandler>},
        {Type::FlagStand, &Make<FlagStandInteractionHandler>},
        {Type::Embalm, &Make<EmbalmInteractionHandler>},
        {Type::FighterContainer, &Make<FightersContainerInteractionHandler>},
        {Type::FightBuilder, &Make<FightBuildInteractionHandler>},
        {Type::TownPalette, &Make<TownPaletteInteractionHandler>},
        {Type::ChoirPlace, &Make<ChoirPlaceInteractionHandler>},
        {Type::ZombieCarrier, &Make<ZombieCarrierInteractionHandler>},
        {Type::ZombieSawmill, &Make<ZombieSawmillInteractionHandler>},
        {Type::TeleportMilestone, &Make<TeleportMilestoneInteractionHandler>},
        {Type::PorterStation, &Make<PorterStationInteractionHandler>},
        {Type::ZombieMine, &Make<ZombieMineInteractionHandler>},
        {Type::ZombieClay, &Make<ZombieClayInteractionHandler>},
        {Type::ZombieSand, &Make<ZombieSandInteractionHandler>},
        {Type::GardenStation, &Make<GardenStationInteractionHandler>},
        {Type::CargoLift, &Make<CargoLiftInteractionHandler>},
        {Type::Crematorium, &Make<CrematoriumInteractionHandler>},
        {Type::ConveyorTransporterStation, &Make<ConveyorTransporterStationInteractionHandler>},
        {Type::PanicReductionMachine, &Make<PanicReductionMachineInteractionHandler>},
        {Type::ResurrectionTable, &Make<ResurrectionInteractionHandler>},
        {Type::WellUpgrade, &Make<WellUpgradeInteractionHandler>},
        {Type::RiverDump, &Make<RiverDumpInteractionHandler>},
        {Type::CrowNest, &Make<CrowNestInteractionHandler>},
    };
    return table;
}

// True only while the current craft element is a CraftElement whose definition is marked
// isObjDestroyCraft. A record without a craft component, an idle one and an element without a
// definition all give false.
bool IsDestroyCraftRunning(const Ref<WgoData>& data) {
    const Ref<CraftComponent> craft = data->CraftComponentIfMade();
    const Ref<CraftElement> element = craft ? As<CraftElement>(craft->CurrentCraftElement()) : nullptr;
    return element && element->Definition() && element->Definition()->isObjDestroyCraft;
}

// Joined to the fishing definition's id to name its logic. The search for an existing logic
// compares the whole name, so a changed suffix would no longer match logics registered under the
// old one.
constexpr std::string_view RESTORE_LOGIC_SUFFIX = "_restore";

}  // namespace

// The order of the tests matters. A running destroy craft comes first, so that object keeps a
// craft handler even when it is not interactable or its definition names another type. An object
// that is not interactable gets the default handler next, and only then does the definition's type
// decide. A new handler is made on each call and bound to this view by Init.
Ref<IWGOInteractionHandler> Wgo::GetNewInteractionHandler() {
    Ref<WGOInteractionHandlerBase> handler;
    if (IsDestroyCraftRunning(data)) {
        handler = New<CraftInteractionHandler>();
    } else if (!data->IsInteractable()) {
        handler = New<DefaultInteractionHandler>();
    } else {
        const Ref<WGODef> definition = data->Definition();
        // A missing definition is treated as type None, which the table also maps to the default
        // handler.
        const Type type = definition ? definition->interactionType : Type::None;
        const MakeHandler make = HandlerTable().GetOrDefault(type, &Make<DefaultInteractionHandler>);
        handler = make();
    }
    return handler->Init(this);
}

void Wgo::ReinitBalanceRelatedStuff() {
    interactionHandler = GetNewInteractionHandler();
    // The test is on the handler and not on the definition's type: a reservoir that is being
    // destroyed or is not interactable has another handler, and is not stocked on this call.
    if (As<ReservoirInteractionHandler>(interactionHandler)) SetUpReservoirFishingStock();
}

// Goes through all fishing definitions and takes those whose reservoirId is this record's id, so
// one reservoir can hold several kinds of fish, each with its own count and restore logic.
void Wgo::SetUpReservoirFishingStock() {
    const Ref<GameSave> save = MainGame::Instance()->GetGameSave();
    const Ref<EnvironmentEngine> clock = EnvironmentEngine::Instance();
    // Read once before the loop, because the first fish added makes the record non-empty. With two
    // kinds of base count 5 and 3, a test inside the loop would add the 5 and skip the 3.
    const bool wasEmpty = data->IsGameResEmpty();
    for (const Ref<FishingDef>& fishing : GameBalance::Me()->fishingDefs) {
        if (fishing->reservoirId != data->id) continue;
        if (wasEmpty) data->AddGameRes(fishing->fishId, static_cast<float>(fishing->baseCount));

        const std::string logicId = fishing->id + std::string(RESTORE_LOGIC_SUFFIX);
        List<Ref<GameLogicData>>& logics = save->gameLogicSystemData->gameLogics;
        // A logic with this name means the fish is already being restored; a second one would
        // double the rate. Null entries in the list are passed over.
        if (logics.Any([&](const Ref<GameLogicData>& logic) { return logic && logic->id == logicId; })) continue;

        // Expresses the regeneration time in gameplay days: a regenTime of 60 with a day of 20
        // gives a period of 3.
        const float period = fishing->regenTime / clock->gameplayDayInMinutes;
        // The callback gets the record and copies of the values, not the view or the definition,
        // because the logic sits in the save's list and may outlast this view.
        const Ref<WgoData> reservoir = data;
        const std::string fishId = fishing->fishId;
        const float baseCount = static_cast<float>(fishing->baseCount);
        const Ref<CustomGameLogicData> logic =
            New<CustomGameLogicData>(logicId, period, Callback<>{Unowned, [reservoir, fishId, baseCount] {
                                                                     // Each run adds at most one fish, and only below the
                                                                     // base count. With a base count of 3 and 1 fish
                                                                     // left, two runs bring it back to 3 and the next
                                                                     // adds nothing; a stock already above the base count
                                                                     // is left as it is.
                                                                     if (reservoir->GetGameRes(fishId) < baseCount)
                                                                         reservoir->AddGameRes(fishId, 1);
                                                                 }});
        logic->Init();
        logics.Add(logic);
    }
}

}  // namespace hollowmere
