/*
 * Sets up a game's progression records for a test, either new ones or the current ones written out
 * and read back. Begin and Reload both activate any given balance rows first, then change the
 * records held by game->gameSave, and end in Prepare, which points the fixture's fields at those
 * records and readies them for play.
 */
#include "support/game/ProgressionTest.h"

#include "engine/reflect/DocumentReader.h"
#include "engine/reflect/Serializer.h"
#include "engine/reflect/Yaml.h"
#include "game/items/Inventory.h"
#include "game/items/ItemCount.h"

namespace hollowmere {
namespace {

// Empty rows leave the balance that is already active in place.
void UseRows(std::string_view rows) {
    if (!rows.empty()) GameBalance::Activate(Read<Ref<GameBalance>>(ParseYaml(rows, "rows.yaml")));
}

template <class Record>
void WriteAndRead(Ref<Record>& record) {
    // The save's reference now points to the object read back, so a handle taken earlier still
    // shows the old one.
    record = DeserializeGraph<Record>(SerializeGraph(record));
}

}  // namespace

void ProgressionTest::Begin(std::string_view rows) {
    UseRows(rows);
    GameSave& save = *game->gameSave;
    save.talentSystemData = New<TalentSystemData>(GameBalance::Me()->talentDefs);
    save.knowledgeSystem->SetupNewGame();
    save.questSystemData = New<QuestSystemData>(GameBalance::Me()->questDefs);
    Prepare();
}

void ProgressionTest::Reload(std::string_view rows) {
    UseRows(rows);
    GameSave& save = *game->gameSave;
    WriteAndRead(save.globalEventsSystem);
    WriteAndRead(save.questSystemData);
    WriteAndRead(save.talentSystemData);
    WriteAndRead(save.knowledgeSystem);
    WriteAndRead(save.perkSystemData);
    WriteAndRead(save.achievementsSystem);
    Prepare();
}

void ProgressionTest::Give(std::string itemId, int count) const {
    // A failed assertion leaves only this helper; the calling test runs on.
    ASSERT_TRUE(player->inventory->AddItemsToInventory(New<ItemCount>(itemId, count)->CreateItems()));
}

void ProgressionTest::RunRule(std::string_view rule) { New<MireExpression>(rule)->Evaluate(); }

void ProgressionTest::Prepare() {
    const GameSave& save = *game->gameSave;
    // Taken anew before anything is prepared, because Begin and Reload have just replaced records
    // in the save.
    quests = save.questSystemData;
    knowledge = save.knowledgeSystem;
    perks = save.perkSystemData;
    talents = save.talentSystemData;
    achievements = save.achievementsSystem;

    save.globalEventsSystem->PrepareForGame();
    quests->PrepareForGame();
    talents->PrepareForGame();
    knowledge->PrepareForGame();
    achievements->PrepareForGame();
}

}  // namespace hollowmere
