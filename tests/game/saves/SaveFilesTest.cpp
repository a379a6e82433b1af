#include <gmock/gmock.h>

#include "engine/platform/Files.h"
#include "game/saves/DemoSaveLocator.h"
#include "game/saves/GameSaveVersion.h"
#include "game/saves/SaveSlotData.h"
#include "game/saves/files/FileSerializers.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace hollowmere {
namespace {

class SaveFiles : public testing::Test {
protected:
    bool SaveDay(int day) {
        const Ref<SaveSlotData> record = New<SaveSlotData>();
        record->day = day;
        return serializer->SerializeAndSave(record, folder, "S");
    }

    // 0 when the file does not load.
    int DayOf(const std::string& name) {
        const auto record = As<SaveSlotData>(serializer->LoadAndDeserialize(TypeOf<SaveSlotData>(), folder, name));
        return record ? record->day : 0;
    }

    TemporaryFolder root;
    std::string folder = root.Root() + "/saves/";
    Ref<GraphBinaryFileSerializer> serializer = New<GraphBinaryFileSerializer>(".dat");
    LogCapture log;
};

TEST_F(SaveFiles, ThreeBackupsOutliveADamagedMainFile) {
    for (int day = 1; day <= 5; ++day) ASSERT_TRUE(SaveDay(day));
    EXPECT_EQ(Folder::Files(folder).size(), 4u);
    EXPECT_EQ(
        (List<std::string>{"S", "S_backup_1", "S_backup_2", "S_backup_3"}.Map([&](auto name) { return DayOf(name); })),
        (List<int>{5, 4, 3, 2}));

    const Bytes whole = File::ReadBytes(folder + "S.dat");
    Bytes flipped = whole;
    flipped[whole.size() / 2] ^= 4;
    for (const Bytes& damaged : {Bytes(whole.size()), Bytes(whole.begin(), whole.end() - 3), flipped}) {
        File::WriteBytes(folder + "S.dat", damaged);
        EXPECT_EQ(DayOf("S"), 0);
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
    EXPECT_TRUE(log.Contains("nonZeroBytes:[0]"));
    EXPECT_EQ(DayOf("S_backup_1"), 4);
}

TEST_F(SaveFiles, AFailureAtAnyStepLeavesThePreviousSave) {
    for (const std::string blocked :
         {"S.dat.new", "S_backup_1.dat.new", "S_backup_3.dat", "S_backup_2.dat", "S_backup_1.dat"}) {
        Folder::Delete(folder);
        for (int day = 1; day <= 4; ++day) SaveDay(day);
        File::Delete(folder + blocked);
        Folder::Create(folder + blocked + "/in the way");

        EXPECT_FALSE(SaveDay(5)) << blocked;
        EXPECT_EQ(DayOf("S"), 4) << blocked;
    }
    EXPECT_FALSE(serializer->SaveBytes(folder, "S", Bytes(5, 1)));
    EXPECT_TRUE(log.Contains("refusing to write [S]"));
}

TEST_F(SaveFiles, AListingPassesOverAnUnreadableSummary) {
    const Ref<JsonFileSerializer> json = New<JsonFileSerializer>(".info");
    json->SerializeAndSave(New<SaveSlotData>(), folder, "good");
    File::WriteText(folder + "bad.info", "{\"day\": ");

    const IDataSerializer::Listing listing = json->LoadAndDeserializeAll(TypeOf<SaveSlotData>(), folder);
    ASSERT_EQ(listing.Count(), 1);
    EXPECT_EQ(listing.First().second, "good.info");
    EXPECT_TRUE(log.Contains("bad.info"));
}

TEST(SaveVersion, ParsesAndComparesWithReleasesAndPatches) {
    const GameSaveVersion patched = GameSaveVersion::Parse(" 1.012.2 ");
    EXPECT_EQ(patched.ToString(), "1.012.2");
    EXPECT_TRUE(patched == 1012 && patched == 1012.0f && patched == 1012.2f);
    EXPECT_TRUE(patched > 1012.1f && 1013 > patched);
    EXPECT_LT(GameSaveVersion::Parse("1.012.10"), patched);
    EXPECT_NE(GameSaveVersion::Parse("1.000"), GameSaveVersion::Parse("1.0"));
    EXPECT_EQ(GameSaveVersion::FromInt(1011), GameSaveVersion(1.011f, ""));

    GameSaveVersion result;
    for (const char* text : {" ", "abc", ".", "1.01234567890"}) EXPECT_FALSE(GameSaveVersion::TryParse(text, result));
}

TEST(DemoSaves, ArePursuedThroughTheStoresLibraries) {
    using testing::ElementsAre;
    setenv("STEAM_COMPAT_DATA_PATH", R"(Z:\games\steamapps\compatdata\9990001\)", 1);
    setenv("STEAM_COMPAT_CLIENT_INSTALL_PATH", "/client/", 1);
    EXPECT_THAT(DemoSaveLocator::DemoPrefixCandidates(),
                ElementsAre("/games/steamapps/compatdata/9990002", "/client/steamapps/compatdata/9990002"));
    EXPECT_THAT(DemoSaveLocator::ParseLibraryRoots(R"("0" { "PATH"  "Z:\\card" } "1" { "path" "/disk" } "path" "cut)"),
                ElementsAre(R"(Z:\card)", "/disk"));
}

}  // namespace
}  // namespace hollowmere
