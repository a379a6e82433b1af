/*
 * Gathers what the player can bring to a fight and keeps the defence power total in step while
 * squads are switched on and off. Construct finds the fight, sums the quality of the buildings
 * that may defend, then fills six slots: the mercenaries first, then the containers. The two press
 * handlers flip one squad, lock or unlock the others at the fight's squad limit, recalculate the
 * power and then notify OnPressedSquad. CurrentSquadCount ties these steps together: mercenaries
 * who come along take one place of the limit.
 */
#include "engine/reflect/Reflect.h"
#include "game/definitions/BuildingDef.h"
#include "game/definitions/FightDef.h"
#include "game/definitions/GameBalance.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/MercenaryPayments.h"
#include "game/fights/MilitaryBaseData.h"
#include "game/gameflow/MainGame.h"
#include "game/ui/windows/fights/UIPrefightSquadWidget.h"
#include "game/ui/windows/fights/UIPrefightWindow.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"

namespace hollowmere {
namespace {

constexpr std::string_view FIGHT_VARIANT_SUFFIX = "_fb";
constexpr std::string_view BARRICADES_GROUP = "barricades";
constexpr std::string_view TOWERS_GROUP = "towers";
constexpr int CONTAINER_SLOTS = UIPrefightWindowData::SQUAD_SLOTS - 1;

// Gives null when there is no world yet or the id is empty, so callers need one check for every
// way a building or container can be absent.
Ref<WgoData> WgoOf(SGuid id) {
    const Ref<WorldData> world = MainGame::GetWorldData();
    return world && !id.IsEmpty() ? world->GetWgoData(id) : nullptr;
}

Ref<UIPrefightSquadWidgetData> EmptySlot() { return New<UIPrefightSquadWidgetData>(); }

// Lets the mercenaries' quality count while their card is made, also when making it fails.
class UnpaidPowerCounted {
public:
    // The parameter has the same name as the field and is moved from, so the body must reach the
    // field through this->base. Mercenaries who are already paid leave the switch alone, both here
    // and in the destructor.
    explicit UnpaidPowerCounted(Ref<MilitaryBaseData> base) : base(std::move(base)) {
        counting = !this->base->IsMercenaryPayed();
        if (counting) this->base->SetCountUnpaidMercenaryPower(true);
    }
    ~UnpaidPowerCounted() {
        if (counting) base->SetCountUnpaidMercenaryPower(false);
    }
    UnpaidPowerCounted(const UnpaidPowerCounted&) = delete;
    UnpaidPowerCounted& operator=(const UnpaidPowerCounted&) = delete;

private:
    Ref<MilitaryBaseData> base;
    bool counting = false;
};

}  // namespace

REFLECT(UIPrefightWindowData, MireWidgetDataBase) {}

// Expects a fresh record, since the lists are appended to and BuildingsQuality is added to. The
// mercenary slot must come before the containers: SetOthersSwitchable skips index 0, and the
// containers compare CurrentSquadCount with the limit as they are made.
void UIPrefightWindowData::Construct(std::string fightId, Callback<> onStartButtonPressed, bool allowClose) {
    AllowClose = allowClose;
    const Ref<GameBalance> balance = GameBalance::Me();
    FightDefinition = balance->fightDefinitions.Find([&](const Ref<FightDef>& fight) { return fight->id == fightId; });
    // The power requirement applies only with a lock of at least 1, and not to a fight that
    // another one leads on to.
    ShowDefencePowerRequirement =
        FightDefinition && FightDefinition->defencePowerLock >= 1 && !IsFollowUpFight(fightId);
    OnStartButtonPressed = std::move(onStartButtonPressed);
    CollectBuildings();
    CurrentDefencePower = BuildingsQuality;
    AddMercenarySlot();
    AddContainerSlots();
    RecalculateDefencePower();
}

bool UIPrefightWindowData::IsFollowUpFight(std::string_view fightId) {
    const Ref<GameBalance> balance = GameBalance::Me();
    for (const Ref<FightDef>& fight : balance->fightDefinitions) {
        if (fight && fight->onWinNextFightId == fightId) return true;
    }
    return false;
}

std::string UIPrefightWindowData::FightVariantId(std::string_view definitionId) {
    return std::string(definitionId) + std::string(FIGHT_VARIANT_SUFFIX);
}

// The groups are asked about the building's wgoId, not the id passed in. A missing fight or an
// unknown building counts as available.
bool UIPrefightWindowData::IsUnavailableInFight(const Ref<FightDef>& fight, std::string_view buildingId) {
    const Ref<GameBalance> balance = GameBalance::Me();
    const Ref<BuildingDef> building = balance->GetDataOrNull<BuildingDef>(buildingId);
    if (!fight || !building) return false;
    if (fight->isBarricadesUnavailable && balance->HasWgoIdByGroup(BARRICADES_GROUP, building->wgoId)) return true;
    return fight->isTowersUnavailable && balance->HasWgoIdByGroup(TOWERS_GROUP, building->wgoId);
}

bool UIPrefightWindowData::HasEnoughDefencePower() const {
    // Without a shown requirement any power is enough. With a lock of 30, buildings worth 18 and a
    // squad of 12 just pass, as the comparison includes equality.
    if (!ShowDefencePowerRequirement) return true;
    return FightDefinition && CurrentDefencePower >= FightDefinition->defencePowerLock;
}

// Only buildings with a fight variant defend; those the fight forbids are listed but add nothing.
void UIPrefightWindowData::CollectBuildings() {
    const Ref<MilitaryBaseData> base = FightingGameController::MilitaryBase();
    if (!base) return;
    const Ref<GameBalance> balance = GameBalance::Me();
    for (const SGuid& id : base->baseBuildings) {
        const Ref<WgoData> building = WgoOf(id);
        if (!building) continue;
        const std::string variantId = FightVariantId(building->id);
        if (!balance->GetDataOrNull<BuildingDef>(variantId)) continue;
        BuildingInZone.Add(building);
        // Each quality is cut to an int before it is added, so 2.7 and 3.6 would add 5, not 6.
        if (!IsUnavailableInFight(FightDefinition, variantId))
            BuildingsQuality += static_cast<int>(building->Quality());
    }
}

void UIPrefightWindowData::AddMercenarySlot() {
    const Ref<MilitaryBaseData> base = FightingGameController::MilitaryBase();
    const std::string fightId = FightDefinition ? FightDefinition->id : std::string();
    const Ref<WgoData> container = base ? WgoOf(base->fighterContainerMercenary) : nullptr;
    if (!container || !MercenaryPayments::CanBringToFight(base->IsMercenaryPayed(), fightId)) {
        // The slot is filled even without mercenaries, which keeps index 0 theirs and the
        // containers from index 1 on.
        SquadWidgetDatas.Add(EmptySlot());
        return;
    }
    // Must stay a named local: it lives to the end of the method and so covers the making of the
    // card below, while an unnamed temporary would end at its own semicolon.
    const UnpaidPowerCounted counted(base);
    // Both press callbacks are left empty, so the handlers below never switch the mercenaries off.
    SquadWidgetDatas.Add(New<UIPrefightSquadWidgetData>(container, true, true, false,
                                                        UIPrefightSquadWidgetData::SquadPressed(),
                                                        UIPrefightSquadWidgetData::SquadPressed()));
    CurrentSquadCount = 1;
}

void UIPrefightWindowData::AddContainerSlots() {
    const Ref<MilitaryBaseData> base = FightingGameController::MilitaryBase();
    const int allowed = FightDefinition ? FightDefinition->squads : 0;
    // Runs five times whatever the base holds: three usable containers give three cards and two
    // empty slots, and containers past the fifth are not offered.
    for (int i = 0; i < CONTAINER_SLOTS; ++i) {
        const Ref<WgoData> container =
            base && i < base->fighterContainers.Count() ? WgoOf(base->fighterContainers[i]) : nullptr;
        if (!container) {
            SquadWidgetDatas.Add(EmptySlot());
            continue;
        }
        SquadWidgetDatas.Add(New<UIPrefightSquadWidgetData>(
            container, false, false, CurrentSquadCount < allowed,
            UIPrefightSquadWidgetData::SquadPressed{this, &UIPrefightWindowData::OnSquadPressedDefault},
            UIPrefightSquadWidgetData::SquadPressed{this, &UIPrefightWindowData::OnSquadPressedTurnedOn}));
    }
}

void UIPrefightWindowData::RecalculateDefencePower() {
    // Starts again from the buildings instead of adjusting the old total, so repeated switching
    // cannot make it drift.
    CurrentDefencePower = BuildingsQuality;
    for (const Ref<UIPrefightSquadWidgetData>& squad : SquadWidgetDatas) {
        if (squad->IsTurnedOn) CurrentDefencePower += squad->SquadPower;
    }
}

void UIPrefightWindowData::SetOthersSwitchable(const Ref<UIPrefightSquadWidgetData>& except, bool switchable) {
    for (int i = 1; i < SquadWidgetDatas.Count(); ++i) {
        const Ref<UIPrefightSquadWidgetData> squad = SquadWidgetDatas[i];
        // Squads that are on are passed over so that they can still be switched off; the pressed
        // squad has already been set and redrawn by its handler.
        if (squad == except || squad->IsTurnedOn) continue;
        squad->CanBeTurnedOn = switchable;
        if (squad->OnRedraw) squad->OnRedraw();
    }
}

void UIPrefightWindowData::OnSquadPressedDefault(Ref<UIPrefightSquadWidget> widget) {
    const Ref<UIPrefightSquadWidgetData> squad = widget->Data();
    ++CurrentSquadCount;
    squad->IsTurnedOn = true;
    squad->CanBeTurnedOn = false;
    widget->Redraw();
    // With a limit of 2 and one squad on, this press makes the count 2 and the squads still off
    // are locked.
    if (FightDefinition && CurrentSquadCount >= FightDefinition->squads) SetOthersSwitchable(squad, false);
    RecalculateDefencePower();
    if (OnPressedSquad) OnPressedSquad();
}

void UIPrefightWindowData::OnSquadPressedTurnedOn(Ref<UIPrefightSquadWidget> widget) {
    const Ref<UIPrefightSquadWidgetData> squad = widget->Data();
    // The old count is kept because it tells whether the limit had been reached: going from 2 to 1
    // under a limit of 2 unlocks the others, while going from 1 to 0 has nothing to unlock.
    const int countBefore = CurrentSquadCount--;
    squad->IsTurnedOn = false;
    squad->CanBeTurnedOn = true;
    widget->Redraw();
    if (FightDefinition && countBefore >= FightDefinition->squads) SetOthersSwitchable(squad, true);
    // The power is brought up to date before the callback, so a listener reads the new total.
    RecalculateDefencePower();
    if (OnPressedSquad) OnPressedSquad();
}

}  // namespace hollowmere
