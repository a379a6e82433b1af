#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>

#include "engine/platform/Files.h"
#include "engine/reflect/DocumentReader.h"
#include "engine/reflect/Yaml.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftParamsData.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerData.h"
#include "game/saves/GameSave.h"
#include "game/saves/files/FileSerializers.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/WgoPartBakedDataCollection.h"
#include "support/game/BalanceTest.h"

namespace hollowmere {
namespace {

constexpr std::string_view BALANCE = R"(
itemDefs: [{id: empty}, {id: inventory}, {id: craftInventory}, {id: wood, stackCount: 50}, {id: plank, stackCount: 50}]
wgoDefs:
  - {id: tree}
  - {id: bench, interactionType: Craft, craftInventorySize: 10}
craftDefs:
  - {id: plank, craftsIn: [bench], outputItems: plank, duration: 1000000}
)";

// A village saved by an earlier build of the game: trees that grow, and benches with a craft under way and wood in
// store. It is kept as it was written, so that it shows whether today's game still reads and writes those bytes.
const std::string SAVED_VILLAGE = "tests/game/saves/saved/village.dat";

constexpr int OBJECTS = 60;
constexpr int STATION_EVERY = 10;

class SavedBytes : public BalanceTest {
protected:
    void SetUp() override {
        UseBalance(BALANCE);
        WgoPartBakedDataCollection::SetReference(New<WgoPartBakedDataCollection>());
        game = New<MainGame>();
        MainGame::SetInstance(game);
    }

    void TearDown() override {
        MainGame::SetPlayerData(nullptr);
        MainGame::SetInstance(nullptr);
        BalanceTest::TearDown();
    }

    Ref<GameSave> ReadSave(const Bytes& bytes) const {
        return As<GameSave>(serializer->Deserialize(TypeOf<GameSave>(), bytes));
    }

    Ref<GameSave> MakeVillage() const {
        MainGame::SetPlayerData(NewBare<PlayerData>());
        const Ref<GameSave> save = New<GameSave>();
        game->gameSave = save;
        const Ref<WorldData> world = save->worldData;
        world->AddGameSceneData(Read<Ref<GameSceneData>>(ParseYaml("{id: Village}")));
        world->PrepareForGame();
        const Ref<GameSceneData> village = world->GetGameSceneDataById("Village");
        for (int i = 0; i < OBJECTS; ++i) {
            const Vector3 place{static_cast<float>(i % 10) * 2, 0, static_cast<float>(i / 10) * 2};
            if (i % STATION_EVERY == 0) {
                AddStation(village->AddWgoData("bench", place));
            } else {
                village->AddWgoData("tree", place)->AddGameRes("growth", static_cast<float>(i % 7));
            }
        }
        return save;
    }

    static void AddStation(const Ref<WgoData>& station) {
        station->AddGameRes("wood", 12);
        const auto params = New<CraftParamsData>("plank", station, CraftParamsData::CraftParamsType::Common, -1);
        const Ref<CraftComponent> craft = station->GetCraftComponent();
        craft->AddToQueue(New<CraftElement>("plank", 1, List<Ref<NeedItemData>>{}, params));
        craft->TryContinueFromQueue(true);
    }

    Ref<MainGame> game;
    Ref<GraphBinaryFileSerializer> serializer = New<GraphBinaryFileSerializer>(".dat");
};

TEST_F(SavedBytes, AnEarlierSaveLoadsAndIsWrittenAgainByteForByte) {
    const Bytes saved = File::ReadBytes(SAVED_VILLAGE);
    ASSERT_FALSE(saved.empty());
    const Ref<GameSave> loaded = ReadSave(saved);
    ASSERT_TRUE(loaded);
    const List<Ref<WgoData>>& objects = loaded->worldData->GetGameSceneDataById("Village")->wgoDataList;
    EXPECT_EQ(objects.Count(), OBJECTS);
    EXPECT_EQ(objects[0]->GetGameRes("wood"), 12);
    EXPECT_EQ(objects[3]->GetGameRes("growth"), 3);
    EXPECT_TRUE(serializer->Serialize(loaded) == saved);
}

TEST_F(SavedBytes, AFreshVillageReadsBackAndWritesTheSameBytes) {
    const Bytes written = serializer->Serialize(MakeVillage());
    EXPECT_TRUE(serializer->Serialize(ReadSave(written)) == written);
}

// Writes the earlier save anew, for when the format changes on purpose:
// game_tests --gtest_also_run_disabled_tests --gtest_filter=SavedBytes.DISABLED_WriteTheEarlierSave
// It goes to a folder of its own under the temporary folder, and the test says where, so that a run of every disabled
// test leaves the kept save as it is; with HOLLOWMERE_REWRITE_SAVED_VILLAGE=1 it overwrites the kept one.
TEST_F(SavedBytes, DISABLED_WriteTheEarlierSave) {
    const char* rewrite = std::getenv("HOLLOWMERE_REWRITE_SAVED_VILLAGE");
    std::string path = SAVED_VILLAGE;
    if (!rewrite || std::string_view(rewrite) != "1") {
        std::string folder = Path::Combine(testing::TempDir(), "hollowmere-village-XXXXXX");
        ASSERT_TRUE(mkdtemp(folder.data())) << "no folder for the new save under " << testing::TempDir();
        path = Path::Combine(folder, "village.dat");
    }
    File::WriteBytes(path, serializer->Serialize(MakeVillage()));
    ASSERT_FALSE(File::ReadBytes(path).empty()) << path;
    if (path != SAVED_VILLAGE) std::printf("Wrote %s; copy it to %s to keep it\n", path.c_str(), SAVED_VILLAGE.c_str());
}

}  // namespace
}  // namespace hollowmere
