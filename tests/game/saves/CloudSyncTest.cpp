/*
 * Runs the cloud-sync client against a small HTTP service in the same process, through
 * registering, linking, uploading, downloading and the ways these fail. The service answers on its
 * own threads while the test steps frames until the client is idle, so the service's changing data
 * sits behind a mutex. A Device plays the game's side: it holds the save and records the dialogs
 * it is asked for. Settings live in maps owned by the test, which lets a test prepare them or look
 * into them. The client is reached through one static instance, so a test ends one device's client
 * before it starts the next device's.
 */
#include <gmock/gmock.h>
#include <httplib.h>
#include <sys/stat.h>

#include <map>
#include <thread>

#include "engine/core/DateTime.h"
#include "engine/core/Time.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/SceneObject.h"
#include "engine/web/SecretBox.h"
#include "game/saves/cloud/MireCloudSync.h"
#include "support/SceneTest.h"
#include "support/TemporaryFolder.h"

namespace hollowmere {
namespace {

using State = MireCloudSync::State;

// The cloud-sync service as the client sees it, served on the loopback address: one record that a device registers
// and another links to with its code.
class LoopbackCloudService {
public:
    LoopbackCloudService() {
        // A free port is picked by the system, so two services can run side by side in one test.
        port = server.bind_to_any_port("127.0.0.1");
        for (std::string command : {"ping", "syncinit", "linkme", "sync", "change_client_id"}) {
            // The command is captured by value, because the loop's string is gone by the time a
            // request arrives.
            server.Post("/cloud/" + command,
                        [this, command](const httplib::Request& request, httplib::Response& response) {
                            response.set_content(Answer(command, request), "application/json");
                        });
        }
        server.Get("/files/save", [this](const httplib::Request&, httplib::Response& response) {
            const std::lock_guard lock(mutex);
            // Only the file download fails here; the commands above are still answered, so a
            // device can link and then fail to fetch the save.
            if (downloadsFail) {
                response.status = 503;
                return;
            }
            response.set_content(downloadText.value_or(cloudSave), "text/plain");
        });
        // Bound and listening already, so a request made before the thread accepts it waits in the queue.
        thread = std::thread([this] { server.listen_after_bind(); });
    }

    ~LoopbackCloudService() {
        // A stop before the thread has begun to listen would be lost, and the join would wait for ever.
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        server.stop();
        thread.join();
    }

    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port) + "/cloud/"; }

    std::string CloudSave() {
        const std::lock_guard lock(mutex);
        return cloudSave;
    }

    List<std::string> Commands() {
        const std::lock_guard lock(mutex);
        return commands;
    }

    // What the download gives in place of the stored save.
    void ServeDownload(std::string text) {
        const std::lock_guard lock(mutex);
        downloadText = std::move(text);
    }

    // Where the service's answer sends the client for the save.
    void SetFileAddress(std::string address) {
        const std::lock_guard lock(mutex);
        fileAddress = std::move(address);
    }

    std::string FileAddress() const { return "http://127.0.0.1:" + std::to_string(port) + "/files/save"; }

    void SetDownloadsFail(bool fail) {
        const std::lock_guard lock(mutex);
        downloadsFail = fail;
    }

    static constexpr std::string_view CODE = "K7Q2";
    static constexpr std::string_view PASSWORD = "s3cret-pass";

private:
    // Answers one command under the lock, so that a test thread does not see a half-made change.
    // The command is noted before anything is checked, which means that refused requests show up
    // in Commands as well.
    std::string Answer(const std::string& command, const httplib::Request& request) {
        const std::lock_guard lock(mutex);
        commands.Add(command);
        // Both the record's id and its password must match. A device gets them from syncinit or
        // linkme.
        const bool isOwner =
            request.get_param_value("server_id") == "record-1" && request.get_param_value("password") == PASSWORD;
        // A ping succeeds without credentials too; auth only tells the client whether the ones it
        // sent are valid.
        if (command == "ping") return isOwner ? R"({"result": "ok", "auth": 1})" : R"({"result": "ok", "auth": 0})";
        // Registering stores the save at once and makes the sender the record's owner, so the
        // first device needs no separate sync.
        if (command == "syncinit") {
            cloudSave = request.get_param_value("save");
            ownerClient = request.get_param_value("client_id");
            return R"({"result": "ok", "query": "syncinit", "serverId": "record-1", "password": ")" +
                   std::string(PASSWORD) + R"(", "code": ")" + std::string(CODE) + R"(", "lifetime": 600})";
        }
        if (command == "linkme") {
            if (request.get_param_value("code") != CODE) return R"({"result": "not_found"})";
            // The device that owns the record cannot link to it with its own code.
            if (request.get_param_value("client_id") == ownerClient) return R"({"result": "same_id"})";
            return R"({"result": "ok", "serverId": "record-1", "password": ")" + std::string(PASSWORD) + R"("})";
        }
        // The commands below this point need the record's credentials; those above work without
        // them.
        if (!isOwner) return R"({"result": "auth_error"})";
        // A device that does not own the record is offered the stored save instead of having its
        // own stored, unless it sends force=1. So a newly linked device first receives the save,
        // then takes over the record with change_client_id, and from then on its sync reaches the
        // upload below.
        if (command == "sync" && request.get_param_value("client_id") != ownerClient &&
            request.get_param_value("force") != "1") {
            const std::string file = fileAddress.value_or("http://127.0.0.1:" + std::to_string(port) + "/files/save");
            return R"({"result": "save", "overwrite": 1, "file": ")" + file + R"("})";
        }
        if (command == "sync") cloudSave = request.get_param_value("save");
        if (command == "change_client_id") ownerClient = request.get_param_value("client_id");
        return R"({"result": "ok"})";
    }

    httplib::Server server;
    std::thread thread;
    // Set before the server thread starts and not changed afterwards, so it is read without the
    // lock.
    int port = 0;
    // Guards the fields below, which the server's threads and the test's thread both use.
    std::mutex mutex;
    std::string cloudSave;
    std::string ownerClient;
    // Optional, so that an empty download text can be told apart from no replacement at all.
    std::optional<std::string> downloadText;
    std::optional<std::string> fileAddress;
    bool downloadsFail = false;
    List<std::string> commands;
};

// Settings kept in the test's own map instead of the preferences. The map is held by reference, so
// the test sees what the client writes and can change it while the client runs; it must outlive
// this object.
class MemorySettings : public IMireCloudSyncSettings {
public:
    explicit MemorySettings(std::map<std::string, std::string>& values) : values(values) {}

    void SetValue(const std::string& key, const std::string& value) override { values[key] = value; }
    // The key is looked up first because operator[] would add a missing key with an empty value,
    // and HasValue would then report it as present.
    std::string GetValue(const std::string& key) override { return values.contains(key) ? values[key] : ""; }
    bool HasValue(const std::string& key) override { return values.contains(key); }
    void DeleteValue(const std::string& key) override { values.erase(key); }

private:
    std::map<std::string, std::string>& values;
};

// A device: its save and what its dialogs were asked to show.
class Device : public IMireCloudSync {
public:
    explicit Device(MireCloudSyncSaveData save) : save(std::move(save)) {}

    std::string GetApplicationVersion() override { return "1.012.2"; }
    MireCloudSyncSaveData GetSavegameData() override { return save; }
    void SetSavegameData(const MireCloudSyncSaveData& saveData) override { save = saveData; }
    // The game's saves are summed up by their day.
    bool CanReadSavegameData(const MireCloudSyncSaveData& saveData) override {
        // Both halves count: "maintenance|..." fails on its header and "Day 12|" fails on its
        // empty data.
        return saveData.header.starts_with("Day ") && !saveData.data.empty();
    }
    void ShowCloudSyncDialogWithEnterCodeButton() override {}
    void ShowCloudSyncDialogWithBreakSyncButton() override {}
    void ShowCloudSyncDialogWithCode(std::string code) override { shownCode = std::move(code); }
    void OnCloudSyncCodeExpired() override { codeExpired = true; }
    void ShowCloudSyncErrorMessage(CloudResult result) override { errors.Add(result); }
    // Answers the question at once in favour of the local save; the other choice is not taken in
    // these tests.
    void ShowCloudSyncSaveChooserDialog(const MireCloudSyncSaveData&, Choice onLocalChosen,
                                        const MireCloudSyncSaveData&, Choice) override {
        onLocalChosen();
    }

    MireCloudSyncSaveData save;
    std::string shownCode;
    bool codeExpired = false;
    List<CloudResult> errors;
};

// The date runs with the frames, so that a sync code's time left depends on them alone.
class CloudSyncTest : public SceneTest {
protected:
    void SetUp() override {
        // The real clock is tied to the frames' unscaled time, so stepping a frame of 125 s moves
        // it by 125 s however long the test really takes.
        Time::SetRealClock(Time::UnscaledTimeAsDouble);
        DateTime::SetNow(DateTime(2031, 3, 14, 9, 0, 0));
        // The address has to be in place before Init, which decides by it whether the client
        // starts at all.
        MireCloudSync::SetServerUrl(service.BaseUrl());
    }

    void TearDown() override {
        // The client is ended first, while the service and the scene it uses are still there; the
        // shared address, date and clock are reset after that, so that they do not leak into other
        // tests.
        EndClient();
        Preferences::DeleteKey(std::string(MireCloudSync::SERVER_URL));
        DateTime::SetNow(std::nullopt);
        Time::SetRealClock({});
        SceneTest::TearDown();
    }

    // Starts a client and waits out its first ping, so that a test's next request begins from an
    // idle client.
    void StartClient(Device& device, std::map<std::string, std::string>& settings) {
        MireCloudSync::Init(&device, std::make_unique<MemorySettings>(settings));
        WaitUntilIdle();
    }

    void EndClient() {
        if (const Ref<MireCloudSync> client = MireCloudSync::Instance()) Destroy(client->GetSceneObject());
        // A frame is stepped after the destruction, so that the old client is gone before a new
        // one is started. Without a client just the frame passes.
        StepFrames();
    }

    // The service answers on its own thread, and each frame finds the answers given by then; the frames go on until
    // the client has nothing left to send.
    void WaitUntilIdle() {
        // The limit turns a client that stays busy for ever into a failed assertion instead of a
        // hanging test. The assertion returns from this helper only, not from the test that called
        // it.
        for (int attempt = 0; attempt < 20000 && MireCloudSync::IsBusy(); ++attempt) StepFrames();
        ASSERT_FALSE(MireCloudSync::IsBusy());
    }

    // The first device registers and leaves its save in the cloud.
    void RegisterTheFirstDevice() {
        Device first({"Day 12", "first device's world"});
        StartClient(first, firstSettings);
        MireCloudSync::StartSync();
        WaitUntilIdle();
        EndClient();
    }

    // Gives an empty text when there is no such file, so a test can check for "nothing replaced"
    // by comparing with "".
    static std::string ReplacedSave(int number) {
        const std::string path = MireCloudSync::ReplacedSavePath(number);
        return File::Exists(path) ? File::ReadText(path) : std::string();
    }

    TemporaryHome home;  // the replaced saves go to the data folder
    LoopbackCloudService service;
    std::map<std::string, std::string> firstSettings;
    std::map<std::string, std::string> secondSettings;
};

TEST_F(CloudSyncTest, ADeviceRegistersAndASecondOneLinksWithItsCodeAndReceivesItsSave) {
    Device first({"Day 12", "first device's world"});
    StartClient(first, firstSettings);
    EXPECT_EQ(MireCloudSync::CurrentState(), State::NotSetUp);
    MireCloudSync::StartSync();
    WaitUntilIdle();
    EXPECT_EQ(first.shownCode, LoopbackCloudService::CODE);
    EXPECT_TRUE(MireCloudSync::IsRegisteredInCloud());
    // A save travels as one text, header and data joined by a bar.
    EXPECT_EQ(service.CloudSave(), "Day 12|first device's world");
    EndClient();

    Device second({"Day 3", "second device's world"});
    StartClient(second, secondSettings);
    // Replacing the local save is logged as an error even when it succeeds, so it has to be
    // expected here.
    log.ExpectError("Overwrite: Day 12");
    MireCloudSync::ProcessCloudCode("K7Q2");
    WaitUntilIdle();
    EXPECT_EQ(second.save.header, "Day 12");
    EXPECT_EQ(second.save.data, "first device's world");
    EXPECT_EQ(ReplacedSave(1), "Day 3|second device's world") << "the replaced save is kept";
    EXPECT_EQ(MireCloudSync::CurrentState(), State::Connected);
    EXPECT_EQ(secondSettings["MRCloud_was_synced"], "1");
    // The list covers both devices: the first one's ping and syncinit, then the second one's four.
    // The order of the last two matters, since the second device takes over the record only after
    // sync has offered it the save.
    EXPECT_THAT(service.Commands(),
                testing::ElementsAre("ping", "syncinit", "ping", "linkme", "sync", "change_client_id"));

    second.save = {"Day 13", "played on the second device"};
    // The second device owns the record by now, so its sync is stored instead of being answered
    // with a download.
    MireCloudSync::SaveToCloud();
    WaitUntilIdle();
    EXPECT_EQ(service.CloudSave(), "Day 13|played on the second device");
}

// A download that is no save the game can read never replaces the local save, and leaves the device offline, which the
// player sees.
TEST_F(CloudSyncTest, ADownloadThatIsNoSaveIsReportedAndTheLocalSaveStays) {
    RegisterTheFirstDevice();
    // Three ways to be no save: no bar at all, a bar after a wrong header, and a good header with
    // no data.
    for (const char* download : {"<html>maintenance</html>", "maintenance|<html>back soon</html>", "Day 12|"}) {
        SCOPED_TRACE(download);
        service.ServeDownload(download);
        // Fresh settings in each round, so that each device starts unlinked and has to go through
        // the download again.
        std::map<std::string, std::string> settings;
        Device second({"Day 3", "second device's world"});
        StartClient(second, settings);
        log.ExpectError("MR Cloud sync: Error downloading webRequest");
        MireCloudSync::ProcessCloudCode("K7Q2");
        WaitUntilIdle();
        EXPECT_EQ(second.save.data, "second device's world");
        EXPECT_THAT(second.errors, testing::ElementsAre(CloudResult::ErrorDowloadingFile));
        EXPECT_EQ(MireCloudSync::CurrentState(), State::Offline);
        EndClient();
    }
    EXPECT_EQ(ReplacedSave(1), "") << "nothing was replaced";
}

// A download that fails leaves the device offline rather than syncing for good; the main button tries again.
TEST_F(CloudSyncTest, AFailedDownloadEndsOfflineAndTheMainButtonTriesAgain) {
    RegisterTheFirstDevice();
    // Linking itself still works, so the device already has its credentials when the download
    // fails.
    service.SetDownloadsFail(true);
    Device second({"Day 3", "second device's world"});
    StartClient(second, secondSettings);
    log.ExpectError("MR Cloud sync: Error downloading webRequest");
    MireCloudSync::ProcessCloudCode("K7Q2");
    WaitUntilIdle();
    EXPECT_EQ(MireCloudSync::CurrentState(), State::Offline);
    EXPECT_EQ(second.save.data, "second device's world");

    service.SetDownloadsFail(false);
    log.ExpectError("Overwrite: Day 12");
    // No code is entered this time: the button picks up from the link made before the failure, and
    // the download now goes through.
    MireCloudSync::OnMainButtonClicked();
    WaitUntilIdle();
    EXPECT_EQ(MireCloudSync::CurrentState(), State::Connected);
    EXPECT_EQ(second.save.data, "first device's world");
    EXPECT_EQ(ReplacedSave(1), "Day 3|second device's world");
}

TEST_F(CloudSyncTest, AfterARestartTheStoredCodeIsShownWithTheTimeItHasLeft) {
    // The state an earlier run would have left: a client id and a code, but no credentials for a
    // record.
    firstSettings = {{"MRCloud_clientid", "5_1"}, {"MRCloud_code", "R4T8"}};
    Device first({"Day 1", "world"});
    StartClient(first, firstSettings);
    // Stored once the start's ping is over, so that the frames it took do not count.
    firstSettings["MRCloud_time"] = std::to_string(MireCloudSync::GetDateTicksInSeconds() + 300);
    MireCloudSync::StartSync();
    EXPECT_EQ(first.shownCode, "R4T8");
    EXPECT_EQ(MireCloudSync::GetSyncCodeTimeLeft(), "5:00");
    // One frame of 125 s leaves 300 - 125 = 175 s, shown as "2:55". The next one of 175 s uses up
    // the rest, which empties the text and reports the code as expired.
    StepFrames(1, 125);
    EXPECT_EQ(MireCloudSync::GetSyncCodeTimeLeft(), "2:55");
    EXPECT_FALSE(first.codeExpired);
    StepFrames(1, 175);
    EXPECT_EQ(MireCloudSync::GetSyncCodeTimeLeft(), "");
    EXPECT_TRUE(first.codeExpired);
    // The stored code was shown without a syncinit, so the service was not asked for a new one.
    EXPECT_THAT(service.Commands(), testing::ElementsAre("ping"));
}

TEST_F(CloudSyncTest, WithoutAnAddressTheClientStaysOff) {
    MireCloudSync::SetServerUrl("");
    Device device({"Day 1", "world"});
    MireCloudSync::Init(&device, std::make_unique<MemorySettings>(firstSettings));
    EXPECT_EQ(MireCloudSync::CurrentState(), State::NotInited);
    // The service is running, yet not even a ping reaches it: Init stopped before the first
    // request.
    EXPECT_THAT(service.Commands(), testing::ElementsAre());
}

// The password and the save travel only where nobody on the way reads them.
TEST_F(CloudSyncTest, APlainAddressOfAnotherMachineKeepsTheClientOff) {
    // In the second address the part before the @ is user information and the host is
    // cloud.example, so a check that only compares the start of the text would take it for the
    // loopback address.
    for (const char* address : {"http://cloud.example/cloud/", "http://127.0.0.1@cloud.example/cloud/"}) {
        SCOPED_TRACE(address);
        MireCloudSync::SetServerUrl(address);
        Device device({"Day 1", "world"});
        MireCloudSync::Init(&device, std::make_unique<MemorySettings>(firstSettings));
        EXPECT_EQ(MireCloudSync::CurrentState(), State::NotInited);
    }
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "MR Cloud Sync: the service address must use HTTPS"));
}

// The service's answer may name the save's address, but only one of its own: a save offered from another host or
// another port of its own, or in plain text from another machine, is not fetched, and the local save stays.
TEST_F(CloudSyncTest, ADownloadFromAnotherHostOrPortIsNotFetched) {
    RegisterTheFirstDevice();
    // The stranger offers a save that the game could read, so nothing but the check of the address
    // keeps it from replacing the local one.
    LoopbackCloudService stranger;
    stranger.ServeDownload("Day 99|a stranger's world");
    // The last colon stands before the port, so with port 40001 this is ":40001/files/save", ready
    // to be put after another host name.
    const std::string strangerPort = stranger.FileAddress().substr(stranger.FileAddress().rfind(':'));
    // In turn: another host name and port, the service's own host with another port, and plain
    // HTTP to another machine.
    for (const std::string& address : {"http://localhost" + strangerPort, "http://127.0.0.1" + strangerPort,
                                       std::string("http://files.example/save")}) {
        SCOPED_TRACE(address);
        service.SetFileAddress(address);
        std::map<std::string, std::string> settings;
        Device second({"Day 3", "second device's world"});
        StartClient(second, settings);
        log.ExpectError("MR Cloud sync: Error downloading webRequest: the service named a download address");
        MireCloudSync::ProcessCloudCode("K7Q2");
        WaitUntilIdle();
        EXPECT_EQ(second.save.data, "second device's world");
        EXPECT_THAT(second.errors, testing::ElementsAre(CloudResult::ErrorDowloadingFile));
        EndClient();
    }
    EXPECT_EQ(ReplacedSave(1), "") << "nothing was replaced";
}

TEST(CloudSyncCredential, IsKeptSealedWithAKeyOnlyItsOwnerMayRead) {
    TemporaryFolder folder;
    // The key goes to a temporary folder, so the test does not touch the player's own key.
    SecretBox::SetKeyPath(folder.PathOf("secret.key"));
    MireCloudSyncPreferenceSettings settings;
    settings.SetValue("MRCloud_pass", "s3cret-pass");
    settings.SetValue("MRCloud_id", "record-1");

    EXPECT_EQ(settings.GetValue("MRCloud_pass"), "s3cret-pass");
    // GetValue opens the sealed password again, while the preferences hold no readable part of it.
    // The record's id is stored as it is.
    EXPECT_THAT(Preferences::GetString("MRCloud_pass"), testing::Not(testing::HasSubstr("s3cret")));
    EXPECT_EQ(Preferences::GetString("MRCloud_id"), "record-1");
    struct stat status{};
    ASSERT_EQ(stat(folder.PathOf("secret.key").c_str(), &status), 0);
    // The mask drops the file type bits from the mode; 0600 means that the owner may read and
    // write and others may do nothing.
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    // With 0644 the group and others could read the key, and sealing must then refuse to use it
    // instead of going on.
    chmod(folder.PathOf("secret.key").c_str(), 0644);
    EXPECT_THROW(SecretBox::Seal("x"), IOException);
    // Preferences and the key path are shared by the whole process, so both are put back for the
    // tests that follow.
    settings.DeleteValue("MRCloud_pass");
    settings.DeleteValue("MRCloud_id");
    SecretBox::SetKeyPath({});
}

}  // namespace
}  // namespace hollowmere
