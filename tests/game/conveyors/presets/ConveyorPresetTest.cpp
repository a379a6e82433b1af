#include <algorithm>

#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "game/conveyors/ConveyorSystem.h"
#include "game/conveyors/ConveyorSystemData.h"
#include "game/conveyors/ConveyorWgoData.h"
#include "game/conveyors/components/ConveyorComponent.h"
#include "game/conveyors/presets/ConveyorPreset.h"
#include "game/crafting/CraftComponent.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/saves/ConveyorPresetSerializer.h"
#include "game/saves/ConveyorSaveSystem.h"
#include "game/saves/GameSave.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WorldData.h"
#include "support/TemporaryFolder.h"
#include "support/game/ConveyorLineTest.h"

namespace hollowmere {
namespace {

constexpr std::string_view PRESET_CATALOG = R"(
prefixes:
  Assets/AddressableAssets/ConveyorPresets/: conveyor_presets
labels:
  ConveyorPresets: [conveyor_presets]
)";

class ConveyorPresetTest : public ConveyorLineTest {
protected:
    // Chest, three cells, chest, with wood on the way.
    void LayOutLine() {
        source = Place("conveyor_chest", 0);
        cells = PlaceRow(3, 1);
        sink = Place("conveyor_chest", 4);
        Link(source, cells[0]);
        Link(cells[2], sink);
        Conveyors()->ReconstructConveyorsCache();
        Put(source, "wood", 4);
        Put(cells[1], "stone");
    }

    static std::string PresetPath(std::string_view name) {
        return Application::DataFolder() + ConveyorPreset::CONVEYOR_PRESETS_LOCAL_DIRECTORY + std::string(name) +
               ConveyorSaveSystem::DATA_FILE_EXTENSION;
    }

    // Ships the written preset with the game's content, where a new game looks for it.
    void ShipPreset(std::string_view name) {
        const std::vector<uint8_t> bytes = File::ReadBytes(PresetPath(name));
        WriteContent("catalog.yaml", PRESET_CATALOG);
        WriteContent(Format("conveyor_presets/{0}.bytes", name), std::string(bytes.begin(), bytes.end()));
    }

    Ref<ConveyorSystemData> Data() const { return game->gameSave->conveyorSystemData; }

    // A preset of the elements laid out, as the authoring step gathers them.
    Ref<ConveyorPreset> PresetOfLayout(std::string name) const {
        const Ref<ConveyorPreset> preset = New<ConveyorPreset>();
        preset->presetName = std::move(name);
        for (const Ref<ConveyorComponent>& component : Data()->conveyorComponents)
            preset->wgoData.Add(component->WgoData());
        return preset;
    }

    TemporaryHome home;
    Ref<ConveyorWgoData> source, sink;
    List<Ref<ConveyorWgoData>> cells;
};

TEST_F(ConveyorPresetTest, AWrittenLayoutComesBackPausedAndRunsOnceUnpaused) {
    LayOutLine();
    ASSERT_TRUE(ConveyorPreset::SaveLayoutToPreset("yard_line"));
    ShipPreset("yard_line");
    Conveyors()->Clear();
    EXPECT_EQ(TotalOf("wood"), 0);

    ConveyorPreset::LoadPreset("yard_line");

    EXPECT_TRUE(Conveyors()->IsPaused());
    EXPECT_FALSE(Conveyors()->isReconstructLocked);
    EXPECT_EQ(Data()->conveyorComponents.Count(), 5);
    EXPECT_EQ(TotalOf("wood"), 4);
    Step(3);
    EXPECT_EQ(TotalOf("stone"), 1);

    Conveyors()->SetIsPaused(false);
    Step(20);
    const Ref<ConveyorWgoData> loadedSink = As<ConveyorWgoData>(World()->GetWgoData(sink->UniqueId()));
    ASSERT_TRUE(loadedSink);
    EXPECT_EQ(CountOf(loadedSink, "wood"), 4);
    EXPECT_EQ(CountOf(loadedSink, "stone"), 1);
}

// Loading used to pause the system, lock its caches and take the layout down before it read anything, so a missing
// preset left the player with no line and a stopped system.
TEST_F(ConveyorPresetTest, AMissingPresetLeavesTheLayoutAsItWas) {
    LayOutLine();
    log.ExpectError("Save file not found");

    ConveyorPreset::LoadPreset("no_such_line");

    EXPECT_FALSE(Conveyors()->IsPaused());
    EXPECT_FALSE(Conveyors()->isReconstructLocked);
    EXPECT_EQ(Data()->conveyorComponents.Count(), 5);
    Step();
    EXPECT_EQ(CountOf(sink, "stone"), 0);
    EXPECT_EQ(ItemOn(cells[2]), "stone");
}

TEST_F(ConveyorPresetTest, WritingUnderAnExistingNameReplacesThePreset) {
    LayOutLine();
    ASSERT_TRUE(ConveyorPreset::SaveLayoutToPreset("yard_line"));
    Conveyors()->Clear();
    Place("conveyor_cell", 7);

    ASSERT_TRUE(ConveyorPreset::SaveLayoutToPreset("yard_line"));
    ShipPreset("yard_line");
    const List<Ref<ConveyorPreset>> presets = ConveyorSaveSystem::ReadConveyorPresets("ignored/");

    ASSERT_EQ(presets.Count(), 1);
    ASSERT_EQ(presets.First()->wgoData.Count(), 1) << "the lone cell written last, not the line before it";
    EXPECT_EQ(presets.First()->wgoData.First()->id, "conveyor_cell");
    EXPECT_FLOAT_EQ(presets.First()->wgoData.First()->Position().x, 7);
}

// Writing used to delete the old preset first, and reported success whatever the write did.
TEST_F(ConveyorPresetTest, AWriteThatFailsKeepsTheOldPresetAndCallsTheFailureCallback) {
    LayOutLine();
    const std::string folder = Application::DataFolder() + "/presets/";
    Folder::Create(folder);
    File::WriteText(folder + "yard_line.bytes", "old");
    File::SetChangeObserver([](std::string_view change, const std::string&) {
        if (change == "move") throw IOException("the disk is full");
    });
    log.ExpectError("Error saving file");
    bool failed = false;
    const ConveyorSaveSystem::Done onFailure{Unowned, [&failed] { failed = true; }};

    const bool saved =
        ConveyorSaveSystem::SaveConveyorPreset(New<ConveyorPreset>(), folder, "yard_line", {}, onFailure);
    File::SetChangeObserver({});

    EXPECT_FALSE(saved);
    EXPECT_TRUE(failed);
    EXPECT_EQ(File::ReadText(folder + "yard_line.bytes"), "old");
}

TEST_F(ConveyorPresetTest, ReadingAllPresetsNamesEachAfterItsFile) {
    LayOutLine();
    ASSERT_TRUE(ConveyorPreset::SaveLayoutToPreset("yard_line"));
    ShipPreset("yard_line");
    WriteContent("conveyor_presets/broken.bytes", "not a preset at all");
    log.ExpectError("Error while reading save slot, file: broken");

    const List<Ref<ConveyorPreset>> presets = ConveyorSaveSystem::ReadConveyorPresets("ignored/");

    ASSERT_EQ(presets.Count(), 1);
    EXPECT_EQ(presets.First()->presetName, "yard_line");
    EXPECT_EQ(presets.First()->wgoData.Count(), 5);
}

// A preset is read without the defaults that its records replace; whatever it held must come back whole, so that
// writing it again gives the same bytes.
TEST_F(ConveyorPresetTest, APresetReadBackWritesTheSameBytes) {
    LayOutLine();
    const Ref<ConveyorPresetSerializer> serializer = ConveyorSaveSystem::Serializer();
    const Ref<ConveyorPreset> written = PresetOfLayout("yard_line");
    const Bytes bytes = serializer->Serialize(written);
    ASSERT_FALSE(bytes.empty());

    const Ref<ConveyorPreset> read = As<ConveyorPreset>(serializer->Deserialize(TypeOf<ConveyorPreset>(), bytes));

    ASSERT_TRUE(read);
    EXPECT_EQ(serializer->Serialize(read), bytes);
    ASSERT_EQ(read->wgoData.Count(), 5);
    const Ref<ConveyorWgoData> readSource = read->wgoData.First();
    EXPECT_EQ(readSource->UniqueId(), source->UniqueId());
    EXPECT_TRUE(readSource->GetCraftComponent());
    EXPECT_EQ(readSource->GetInventory()->Data()->GetInventory().First()->id, "wood");
    EXPECT_TRUE(readSource->GetConveyorComponent());
}

// Under a key, a written preset hides what it holds and reads back whole only under that key.
TEST_F(ConveyorPresetTest, APresetWrittenUnderAKeyReadsBackOnlyUnderThatKey) {
    LayOutLine();
    const Ref<ConveyorPresetSerializer> serializer = ConveyorSaveSystem::Serializer();
    const Ref<ConveyorPreset> written = PresetOfLayout("yard_line");
    const Bytes plain = serializer->Serialize(written);
    const auto readUnder = [&](std::string key, const Bytes& bytes) -> Ref<ConveyorPreset> {
        ByteFileSerializer::encryptKey = std::move(key);
        Ref<ConveyorPreset> read;
        try {
            read = As<ConveyorPreset>(serializer->Deserialize(TypeOf<ConveyorPreset>(), bytes));
        } catch (const std::exception&) {
        }
        return read;
    };

    ByteFileSerializer::encryptKey = "key";
    const Bytes scrambled = serializer->Serialize(written);
    const Ref<ConveyorPreset> underTheKey = readUnder("key", scrambled);
    const Ref<ConveyorPreset> underAnother = readUnder("yek", scrambled);
    ByteFileSerializer::encryptKey.clear();

    const std::string_view name = "yard_line";
    EXPECT_NE(std::ranges::search(plain, name).begin(), plain.end()) << "the plain bytes name the preset";
    EXPECT_EQ(std::ranges::search(scrambled, name).begin(), scrambled.end());
    ASSERT_TRUE(underTheKey);
    EXPECT_EQ(underTheKey->presetName, "yard_line");
    EXPECT_EQ(underTheKey->wgoData.Count(), 5);
    EXPECT_FALSE(underAnother && underAnother->presetName == "yard_line");
}

class ConveyorPresetBenchTest : public ConveyorPresetTest {
protected:
    std::string_view ExtraBalance() const override {
        return "  - {id: conveyor_bench, conveyorType: Workbench, interactionType: Craft, craftInventorySize: 10}\n";
    }

    // A bench that puts out onto a cell before a chest.
    void LayOutBench() {
        bench = Place("conveyor_bench", 0);
        outlet = Place("conveyor_cell", 1);
        sink = Place("conveyor_chest", 2);
        bench->GetConveyorComponent()->Connect(outlet, ConveyorConnectionType::Out, Direction::Right);
        Link(outlet, sink);
        Conveyors()->ReconstructConveyorsCache();
    }

    // Whether planks that the bench made go onto its outlet as soon as its craft waits for them to be dropped,
    // before any step of the belt.
    static bool PutsOutAsItsCraftWaits(const Ref<ConveyorWgoData>& bench, const Ref<ConveyorWgoData>& outlet) {
        bench->CraftInventory()->AddItemToInventory(New<Item>("plank", 1));
        bench->GetCraftComponent()->SetStatus(CraftComponentStatus::WaitingForOutputDrop);
        return ItemOn(outlet) == "plank";
    }

    Ref<ConveyorWgoData> bench, outlet;
};

// A preset prepares its records before the world holds them, where a bench could not find its record by id: a bench
// laid out from one still hears its craft, as one built by hand does.
TEST_F(ConveyorPresetBenchTest, ABenchLaidOutFromAPresetPutsOutWhatItsCraftMadeAsOneBuiltByHandDoes) {
    LayOutBench();
    const Ref<ConveyorPresetSerializer> serializer = ConveyorSaveSystem::Serializer();
    const Bytes bytes = serializer->Serialize(PresetOfLayout("bench_line"));
    EXPECT_TRUE(PutsOutAsItsCraftWaits(bench, outlet)) << "built by hand";
    Conveyors()->Clear();

    ConveyorPreset::ApplyPreset(As<ConveyorPreset>(serializer->Deserialize(TypeOf<ConveyorPreset>(), bytes)));

    const Ref<ConveyorWgoData> laidBench = As<ConveyorWgoData>(World()->GetWgoData(bench->UniqueId()));
    const Ref<ConveyorWgoData> laidOutlet = As<ConveyorWgoData>(World()->GetWgoData(outlet->UniqueId()));
    ASSERT_TRUE(laidBench && laidOutlet);
    ASSERT_NE(laidBench, bench);
    ASSERT_EQ(ItemOn(laidOutlet), "") << "the preset was written before the first planks went out";
    EXPECT_TRUE(PutsOutAsItsCraftWaits(laidBench, laidOutlet)) << "laid out from a preset";
}

}  // namespace
}  // namespace hollowmere
