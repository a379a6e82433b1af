#include "engine/reflect/Reflect.h"
#include "engine/render/Texture.h"
#include "game/crafting/CraftComponent.h"
#include "game/zombies/HalloweenHeadSkinOverride.h"
#include "game/zombies/ZombieCustomizationConfig.h"
#include "game/zombies/ZombieDeliveryIndication.h"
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

int HalloweenHeadSkinOverride::Resolve(int headId) {
    PENDING();
    return headId;
}

std::string HalloweenHeadSkinOverride::ResolveDropIconId(std::string iconId) {
    PENDING();
    return iconId;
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

bool ZombieCraftActivity::IsActive() const {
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

}  // namespace hollowmere
