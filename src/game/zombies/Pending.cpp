#include "engine/reflect/Reflect.h"
#include "engine/render/Texture.h"
#include "game/crafting/CraftComponent.h"
#include "game/zombies/ZombieCustomizationConfig.h"
#include "game/zombies/ZombieDeliveryIndication.h"
#include "game/zombies/ZombieHPActivity.h"
#include "game/zombies/ZombiePorterSystem.h"
#include "game/zombies/ZombieSkinHelper.h"
#include "game/zombies/ZombieSystem.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

int ZombieWgoData::GetPerksCraftMasteryBonusValue(const Ref<CraftDefBase>&) const {
    PENDING();
    return 0;
}

Ref<Item> ZombieWgoData::GetToolForWorkOnCraft(const Ref<WgoData>&, const Ref<CraftDefBase>&) const {
    PENDING();
    return {};
}

void ZombieWgoData::QuarrymanTakeCraftOutput(List<Ref<Item>>) { PENDING(); }

CraftStatus ZombieWgoData::CheckWorkerDependentValues(const Ref<CraftElement>&, float, bool, bool) {
    PENDING();
    return CraftStatus::OK;
}

void ZombieWgoData::CrafterReevaluateCurrentCraft() { PENDING(); }

void ZombieWgoData::CrafterFinishAndContinueAfterBigItemDropped() { PENDING(); }

bool ZombieWgoData::WorksWhileHostMoves() const {
    PENDING();
    return false;
}

void ZombieWgoData::OnRemoveOrgan(const Ref<Item>&) { PENDING(); }

void ZombieWgoData::RespecSpentTalents(Ref<WgoData>) { PENDING(); }

TalentLevelUpDef::State ZombieWgoData::GetLevelUpState(const Ref<TalentLevelUpDef>&) const {
    PENDING();
    return TalentLevelUpDef::State::Unknown;
}

bool ZombieWgoData::IsTalentLevelUpStudied(std::string_view) const {
    PENDING();
    return false;
}

bool ZombieWgoData::IsParentsUnlockedForTalentLevelUp(const Ref<TalentLevelUpDef>&) const {
    PENDING();
    return false;
}

bool ZombieWgoData::IsEnoughResourcesToBuyTalentLevelUp(const Ref<TalentLevelUpDef>&) const {
    PENDING();
    return false;
}

bool ZombieWgoData::IsEnoughFreeSkullsToBuyTalentLevelUp(const Ref<TalentLevelUpDef>&) const {
    PENDING();
    return false;
}

void ZombieWgoData::PurchaseTalentLevelUp(const Ref<TalentLevelUpDef>&, bool) { PENDING(); }

void ZombieWgoData::AddRes(std::string_view, float) { PENDING(); }

Ref<Inventory> ZombieWgoData::WorkerToolInventory() const {
    PENDING();
    return {};
}

void ZombieWgoData::MultiplyRes(std::string_view, float) { PENDING(); }

void ZombieWgoData::SetRes(std::string_view, float) { PENDING(); }

float ZombieWgoData::GetRes(std::string_view, float) const {
    PENDING();
    return {};
}

const OrderedMap<SGuid, Ref<ZombieWgoData>>& ZombieSystemData::Cache() {
    PENDING();
    static const OrderedMap<SGuid, Ref<ZombieWgoData>> none;
    return none;
}

ZombieCaretakerState ZombieWgoData::CaretakerState() const {
    PENDING();
    return {};
}

ZombieConveyorTransporterState ZombieWgoData::ConveyorTransporterState() const {
    PENDING();
    return {};
}

ZombieQuarrymanState ZombieWgoData::QuarrymanState() const {
    PENDING();
    return {};
}

Ref<IWorkActivity> ZombieWgoData::CurrentActivity() const {
    PENDING();
    return {};
}

void ZombieWgoData::OnAddOrgan(const Ref<Item>&) { PENDING(); }

void ZombieWgoData::SetZombieItem(const Ref<Item>&) { PENDING(); }

Ref<ZombieWgoData> ZombieSystemData::GetZombie(const SGuid&) const {
    PENDING();
    return {};
}

Ref<Item> ZombieWgoData::Hand() const {
    PENDING();
    return {};
}

ZombieType ZombieWgoData::GetZombieType() const {
    PENDING();
    return {};
}

int ZombieWgoData::GetMasteryLevelForTalentBranch(std::string_view, const Ref<CraftDefBase>&) {
    PENDING();
    return {};
}

Ref<Item> ZombieWgoData::CaretakerPortableItem() const {
    PENDING();
    return {};
}

ZombieGardenerState ZombieWgoData::GardenerState() const {
    PENDING();
    return {};
}

bool ZombieWgoData::GardenerCanCarry(const Ref<Item>&) {
    PENDING();
    return {};
}

bool ZombieWgoData::GardenerRefusesGatherOrders() const {
    PENDING();
    return {};
}

ZombieSkinHelper::Roll ZombieSkinHelper::RollZombie(std::string_view) {
    PENDING();
    return {};
}

Ref<Inventory> ZombieWgoData::WorkerInventory() {
    PENDING();
    return {};
}

Ref<Item> ZombieWgoData::Armor() const {
    PENDING();
    return {};
}

void ZombieWgoData::DoTechPointsReward(Ref<WgoData>, int, int, int) { PENDING(); }

void ZombieWgoData::CrafterAddCraftDrop(Ref<Item>) { PENDING(); }

void ZombieWgoData::CrafterOnAttachedWgoCraftEnd(Ref<CraftElementBase>) { PENDING(); }

void ZombieWgoData::ConveyorCrafterOnAttachedWgoCraftEnd(Ref<CraftElementBase>) { PENDING(); }

void ZombieWgoData::QuarrymanOnAttachedWgoCraftEnd(Ref<CraftElementBase>) { PENDING(); }

Ref<Inventory> ZombieWgoData::GardenerCargo() {
    PENDING();
    return {};
}

void ZombieWgoData::GardenerStopWorkActivity(SGuid, bool) { PENDING(); }

Ref<Item> ZombieWgoData::Weapon() const {
    PENDING();
    return {};
}

void ZombieSkinHelper::RollAndApplyZombieSkinToWgoData(const Ref<WgoData>&, std::string_view) { PENDING(); }

void ZombieSystem::CustomUpdate(float) { PENDING(); }

void ZombiePorterSystem::CustomUpdate(float) { PENDING(); }

REFLECT(ZombieCustomizationConfig, Asset) {}

void ZombieSystemData::ResumeCrafterWorkAfterLoad() { PENDING(); }

Ref<SkinPresetHM2> ZombieSkinHelper::GetPresetForWgoData(const Ref<WgoData>&, std::string_view) {
    PENDING();
    return {};
}

Ref<SkinPresetHM2> ZombieSkinHelper::GetCustomizationPreset(std::string_view, int, int, std::string, std::string) {
    PENDING();
    return {};
}

Ref<SkinPresetHM2> ZombieSkinHelper::CopySkinPresetAndChangeHead(const Ref<SkinPresetHM2>&, const Ref<WgoData>&,
                                                                 std::string_view) {
    PENDING();
    return {};
}

int ZombieWgoData::CaretakerStateValue() const {
    PENDING();
    return {};
}

void ZombieWgoData::InvokeOnAnimationStateChanged(bool) { PENDING(); }

void ZombieWgoData::SyncPorterBackpackLayer() { PENDING(); }

bool ZombieWgoData::ShouldShowNoStorageIcon() const {
    PENDING();
    return {};
}

Ref<WgoData> ZombieWgoData::AttachedWgoData() const {
    PENDING();
    return {};
}

bool ZombieDeliveryIndication::ShouldShowNoCaretakerAssigned(const Ref<WgoData>&) {
    PENDING();
    return {};
}

bool ZombieDeliveryIndication::IsCraftStalledWithoutCaretaker(const Ref<WgoData>&) {
    PENDING();
    return {};
}

std::string ZombieDeliveryIndication::GetStationIconId() {
    PENDING();
    return {};
}

void ZombieWgoData::UnAttachFromWgoData(bool) { PENDING(); }

void ZombieSystemData::PutZombieFromGameSceneToStore(const Ref<ZombieWgoData>&) { PENDING(); }

Ref<Texture> ZombieCustomizationConfig::GetBodyReplacePalette(std::string_view) const {
    PENDING();
    return {};
}

Ref<Texture> ZombieCustomizationConfig::GetArmsArmorReplacePalette(std::string_view) const {
    PENDING();
    return {};
}

bool ZombieWgoData::HasToolForWork(const Ref<WgoData>&, const Ref<CraftDefBase>&) const {
    PENDING();
    return true;
}

Ref<OrderBase> ZombieWgoData::CrafterCurrentOrder() const {
    PENDING();
    return {};
}

bool ZombieWgoData::CrafterIsEnoughMastery(const Ref<WgoData>&) const {
    PENDING();
    return true;
}

void ZombieSystemData::PrepareForGame() { PENDING(); }

void ZombieCraftActivity::Update(float) { PENDING(); }

bool ZombieCraftActivity::IsEnoughDurability(const Ref<Item>&) {
    PENDING();
    return {};
}

int ZombieCraftActivity::GetActionDamage(const Ref<Item>&) {
    PENDING();
    return {};
}

bool ZombieCraftActivity::CanStartActivity() {
    PENDING();
    return {};
}

void ZombieCraftActivity::OnStartActivity() { PENDING(); }

bool ZombieCraftActivity::IsEnoughMastery() {
    PENDING();
    return {};
}

bool ZombieCraftActivity::CanUseTool(const Ref<Item>&) {
    PENDING();
    return {};
}

void ZombieCraftActivity::UseTool(const Ref<Item>&, int) { PENDING(); }

bool ZombieCraftActivity::IsEnoughEnergy(const Ref<Item>&, float) {
    PENDING();
    return {};
}

void ZombieCraftActivity::ConsumeEnergy(const Ref<Item>&, float) { PENDING(); }

float ZombieCraftActivity::GetEnergyCostPerTick(const Ref<Item>&) {
    PENDING();
    return {};
}

bool ZombieCraftActivity::CanChangeInsanity(const Ref<Item>&, float) {
    PENDING();
    return {};
}

void ZombieCraftActivity::ChangeInsanity(const Ref<Item>&, float) { PENDING(); }

float ZombieCraftActivity::GetInsanityCostPerTick(const Ref<Item>&) {
    PENDING();
    return {};
}

void ZombieHPActivity::Update(float) { PENDING(); }

bool ZombieHPActivity::IsEnoughDurability(const Ref<Item>&) {
    PENDING();
    return {};
}

int ZombieHPActivity::GetActionDamage(const Ref<Item>&) {
    PENDING();
    return {};
}

bool ZombieHPActivity::CanStartActivity() {
    PENDING();
    return {};
}

void ZombieHPActivity::OnStartActivity() { PENDING(); }

bool ZombieHPActivity::IsEnoughMastery() {
    PENDING();
    return {};
}

bool ZombieHPActivity::CanUseTool(const Ref<Item>&) {
    PENDING();
    return {};
}

void ZombieHPActivity::UseTool(const Ref<Item>&, int) { PENDING(); }

bool ZombieHPActivity::IsEnoughEnergy(const Ref<Item>&, float) {
    PENDING();
    return {};
}

void ZombieHPActivity::ConsumeEnergy(const Ref<Item>&, float) { PENDING(); }

float ZombieHPActivity::GetEnergyCostPerTick(const Ref<Item>&) {
    PENDING();
    return {};
}

bool ZombieHPActivity::CanChangeInsanity(const Ref<Item>&, float) {
    PENDING();
    return {};
}

void ZombieHPActivity::ChangeInsanity(const Ref<Item>&, float) { PENDING(); }

float ZombieHPActivity::GetInsanityCostPerTick(const Ref<Item>&) {
    PENDING();
    return {};
}

void ZombieWgoData::AbortFailedGardenerHPWork(Ref<ZombieHPActivity>, bool) { PENDING(); }

List<SGuid> ZombieWgoData::CrafterOrders() const {
    PENDING();
    return {};
}

void ZombieWgoData::CrafterOnOrderExecuted(Ref<OrderBase>) { PENDING(); }

void ZombieWgoData::AttachToCraftWgoData(SGuid, Ref<Item>, Ref<DockPointData>) { PENDING(); }

void ZombieWgoData::AttachToConveyorCraftWgoData(SGuid, Ref<Item>, Ref<DockPointData>) { PENDING(); }

Ref<ZombieWgoData> ZombieSystemData::PutZombieFromStoreToGameSceneAsCommon(Ref<PlayerData>, Ref<Item>, std::string,
                                                                           float, float, float, Direction) {
    PENDING();
    return {};
}

}  // namespace hollowmere
