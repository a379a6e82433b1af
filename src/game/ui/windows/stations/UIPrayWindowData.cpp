/*
 * Carries a sermon from the choice of its item to the handing out of its rewards. Picking an item
 * queues an unstarted craft on the prayer stand; StartCraft then spends the happiness, rolls the
 * outcome and fires the ceremony's script event. When the script reports back, OnPrayFinished
 * stores the result, rolls the items and opens the report, whose closing calls HandOutRewards. The
 * stages share the chosen SermonDef and the player's currentSermon, so StartCraft may run only
 * after a sermon has been picked.
 */
#include "engine/reflect/Reflect.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftParamsData.h"
#include "game/crafting/CraftSystemData.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/SermonDef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Item.h"
#include "game/items/MultiInventory.h"
#include "game/items/drops/DropSystem.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerView.h"
#include "game/progression/AchievementsSystem.h"
#include "game/progression/PerkSystemData.h"
#include "game/saves/GameSave.h"
#include "game/scripting/GlobalScriptsManager.h"
#include "game/town/SermonResultData.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/character/PerkWidgetData.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/inventory/UIMultiInventoryWindow.h"
#include "game/ui/windows/stations/UIPrayReportWindow.h"
#include "game/ui/windows/stations/UIPrayWindow.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoDataCache.h"
#include "game/world/data/WgoDataExtensions.h"
#include "game/world/data/WorldData.h"

// The sermon's record: choosing the sermon, starting it and what follows the ceremony.

namespace hollowmere {

REFLECT(UIPrayWindowData, MireWidgetDataBase) {}

// The three numbers are all plain ints, so a caller that swaps them gets no compile error;
// zezovivezQuality comes before churchQuality.
void UIPrayWindowData::Construct(Ref<hollowmere::PlayerData> playerData, Ref<WgoData> prayingStand,
                                 int zezovivezQuality, int churchQuality, int happiness, std::string rewardBoxId) {
    PlayerData = std::move(playerData);
    PrayingStand = std::move(prayingStand);
    RewardBoxId = std::move(rewardBoxId);
    OnPraySlotPress = {this, &UIPrayWindowData::HandlePraySlotPress};
    ChurchQuality = churchQuality;
    ZezovivezQuality = zezovivezQuality;
    PlayerMultiInventory = New<MultiInventory>(PlayerData, true);
    Happiness = happiness;
    // Worked out once from the values passed in: happiness 12 and church quality 8 give 8
    // visitors. Later changes to either do not reach it.
    ResultVisitors = std::min(happiness, churchQuality);
}

// Choosing

bool UIPrayWindowData::CanUsePray(const Ref<Item>& item) {
    const Ref<ItemDef> definition = item && !item->IsEmpty() ? item->Definition() : nullptr;
    // The item type alone is not enough: OnSermonPicked looks up the sermon by the item's id, so
    // items without a definition there are kept out of the picker.
    return definition && definition->type == ItemType::Preach && GameBalance::GetSermonDef(item->id);
}

void UIPrayWindowData::HandlePraySlotPress() {
    const Ref<UIMultiInventoryWindow> picker = MireUI::GetWindow<UIMultiInventoryWindow>();
    if (!picker) return;
    const Ref<UIMultiInventoryWindowData> sermons =
        New<UIMultiInventoryWindowData>(PlayerData, ItemCellAction{this, &UIPrayWindowData::OnSermonPicked},
                                        ItemCondition{Unowned, [](Ref<Item> item) { return CanUsePray(item); }}, true);
    sermons->SetNothingToPickTextId("ui_pray_no_sermon");
    picker->Open(sermons);
}

void UIPrayWindowData::OnSermonPicked(Ref<UIItemCell> cell) {
    const Ref<Item> picked = cell ? cell->DisplayingItem() : nullptr;
    const Ref<hollowmere::SermonDef> sermon = picked ? GameBalance::GetSermonDef(picked->id) : nullptr;
    // An empty cell or an item that is no sermon leaves the earlier choice and the picker as they
    // are.
    if (!sermon) return;
    CreateCraftElementForChosenSermon(sermon);
    if (const Ref<UIPrayWindow> window = MireUI::GetWindow<UIPrayWindow>()) window->Redraw();
    MireUI::GetWindow<UIMultiInventoryWindow>()->Close();
}

// Expects a sermon that is not null. It may be called again for another choice, which replaces the
// craft queued before.
void UIPrayWindowData::CreateCraftElementForChosenSermon(Ref<hollowmere::SermonDef> sermonDef) {
    SermonDef = std::move(sermonDef);
    if (!SermonDef->successRewardBuff.empty()) BuffWidgetData = SermonDef->GetBuffWidgetData();
    const Ref<CraftParamsData> params = New<CraftParamsData>(SermonDef->id, New<SharedValue<GameRes>>());
    CraftQueueElement = New<CraftElementSermon>(SermonDef->id, 1, List<Ref<NeedItemData>>(), params);
    const Ref<CraftComponent> crafts = PrayingStand->GetCraftComponent();
    // The element is already set here, but without a component SermonStartStatus answers Other and
    // the sermon cannot start.
    if (!crafts) return;
    if (const Ref<GameSave> save = MainGame::Instance()->GetGameSave(); save && save->craftSystemData)
        save->craftSystemData->AddCraftObject(crafts);
    // Removing comes before adding, so that changing one's mind does not leave two waiting sermons
    // on the stand.
    crafts->RemoveCurNotStartedCraft();
    crafts->AddCraftNoStart(CraftQueueElement);
}

bool UIPrayWindowData::EnoughParishioners() const { return SermonDef && ResultVisitors >= SermonDef->minParishioners; }

bool UIPrayWindowData::CanStartCraft() const {
    // The cheap checks come first; the craft component is asked only once there are enough
    // visitors and a queued craft.
    return EnoughParishioners() && CraftQueueElement && SermonStartStatus() == CraftStatus::OK;
}

CraftStatus UIPrayWindowData::SermonStartStatus() const {
    const Ref<CraftComponent> crafts = PrayingStand ? PrayingStand->GetCraftComponent() : nullptr;
    if (!crafts || !CraftQueueElement) return CraftStatus::Other;
    // The player's inventories go along, so the answer can depend on what the player carries.
    return crafts->GetStartCraftStatus(CraftQueueElement, PlayerMultiInventory);
}

void UIPrayWindowData::EraseNonStartedCraft() {
    if (const Ref<CraftComponent> crafts = PrayingStand ? PrayingStand->GetCraftComponent() : nullptr)
        crafts->RemoveCurNotStartedCraft();
}

int UIPrayWindowData::SuccessChance(int visitors, int sermonDifficulty) {
    // Computed as a double to keep fractions: 5 visitors against difficulty 20 give 25, and 30
    // give 150, which the clamp cuts to 100.
    const double chance = static_cast<double>(visitors) * 100 / sermonDifficulty;
    // Visitors divided by a difficulty of zero give infinity, which is answered with 0 before it
    // can reach the integer conversion.
    if (std::isinf(chance) && chance > 0) return 0;
    return std::clamp(Math::ToInt(chance), 0, 100);
}

// Starting

void UIPrayWindowData::StartCraft(int parishionersCount, int chance) {
    // Each visitor costs one point of happiness, whether the sermon then succeeds or fails.
    PlayerData->SubRes("happiness", static_cast<float>(parishionersCount));
    // At a chance of 25 a roll of 25 or less succeeds; at 100 no roll can fail.
    const bool success = Random::Range(0.f, 100.f) <= static_cast<float>(chance);
    // Decided before the ceremony begins and kept on the player, where OnPrayFinished and
    // HandOutRewards read it back.
    PlayerData->currentSermon =
        New<SermonResultData>(SermonDef->id, RewardBoxId, parishionersCount, success, ChurchQuality, ZezovivezQuality);
    CountOnTheTribune(parishionersCount);
    if (const Ref<CraftComponent> crafts = PrayingStand->GetCraftComponent()) {
        // Started and asked to finish in one go, so the wait the player sees comes from the script
        // and not from the craft.
        crafts->TryStartCurCraft(false, nullptr);
        crafts->TryFinishCurCraft();
    }
    const Ref<PlayerController> player = MainGame::GetPlayerController();
    if (player && player->View()) player->View()->SetSermonIcon(SermonDef->PrayIcon());
    // Comes last, because the script's end leads to OnPrayFinished, which relies on the result
    // stored above.
    RunCeremony();
}

void UIPrayWindowData::CountOnTheTribune(int parishionersCount) const {
    const Ref<WorldData> world = MainGame::GetWorldData();
    const Ref<WgoData> tribune = world ? world->GetWgoDataByCustomTag(TRIBUNE_TAG) : nullptr;
    if (tribune) tribune->SetGameRes("cur_pray_ppl", static_cast<float>(parishionersCount));
}

void UIPrayWindowData::RunCeremony() {
    // The script ends long after the window has closed; the callback keeps this record for it.
    const Ref<UIPrayWindowData> record = this;
    GlobalScriptsManager::FireEvent(std::string(PRAY_SCRIPT), std::string(START_EVENT),
                                    {Unowned, [record] { record->OnPrayFinished(); }});
}

// After the ceremony

void UIPrayWindowData::OnPrayFinished() {
    // Counts every finished sermon, failed ones included.
    if (const Ref<AchievementsSystem> achievements = AchievementsSystem::Instance())
        achievements->TriggerCountable("sermon_done");
    const Ref<SermonResultData> result = PlayerData->currentSermon;
    const Ref<WorldData> world = MainGame::GetWorldData();
    const Ref<WgoData> rewardBox = world ? world->GetWgoData(RewardBoxId) : nullptr;
    if (rewardBox && result) WgoDataExtensions::StoreSermonResult(rewardBox, result);
    // Evaluated for success and failure alike, and before the reward items are rolled.
    for (const Ref<MireExpression>& expression : SermonDef->prayOnEndExpressions) expression->Evaluate();

    // The items are rolled once, so that the report shows what closing it hands out.
    const List<Ref<Item>> rewardItems = UIPrayReportWindowData::RollRewardItems(result);
    const Ref<UIPrayWindowData> record = this;
    // The callback holds the record and the rolled list, so both last until the report is closed.
    const Callback<> handOut{Unowned, [record, rewardItems] { record->HandOutRewards(rewardItems); }};
    if (const Ref<UIPrayReportWindow> report = MireUI::GetWindow<UIPrayReportWindow>())
        report->Open(New<UIPrayReportWindowData>(result, handOut, rewardItems));
}

void UIPrayWindowData::HandOutRewards(List<Ref<Item>> rewardItems) const {
    const Ref<SermonResultData> result = PlayerData->currentSermon;
    // A failed sermon's report shows no rewards, and none are given.
    if (!result || !result->success) return;
    const Ref<DropSystem> drops = MainGame::Instance()->dropSystem;
    for (const Ref<Item>& item : rewardItems) {
        // Dropped where the player stands when the report closes, not where the sermon was
        // started.
        if (drops) drops->DropItem(item, PlayerData->currentGameSceneId, PlayerData->Position());
    }
    const Ref<GameSave> save = MainGame::Instance()->GetGameSave();
    // An empty buff id means that the sermon grants no perk.
    if (!SermonDef->successRewardBuff.empty() && save && save->perkSystemData)
        save->perkSystemData->AddPerk(SermonDef->successRewardBuff);
}

}  // namespace hollowmere
