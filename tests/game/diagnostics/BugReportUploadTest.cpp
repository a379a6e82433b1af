#include <filesystem>
#include <mutex>

#include "engine/platform/Files.h"
#include "engine/reflect/Json.h"
#include "game/diagnostics/bugreport/BugReport.h"
#include "game/diagnostics/bugreport/BugReportLimits.h"
#include "game/diagnostics/bugreport/BugReportUploader.h"
#include "support/LoopbackTracker.h"
#include "support/SceneTest.h"
#include "support/TemporaryFolder.h"

namespace hollowmere {
namespace {

class BugReportUploadTest : public SceneTest {
protected:
    void TearDown() override {
        BugReportUploader::SetBaseUrl("");
        SceneTest::TearDown();
    }

    // Each frame finds the answers that the tracker's thread has given by then, so the frames go on until they are
    // there.
    void StepUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < 100000 && !done(); ++frame) StepFrames(1, 0.5f);
        ASSERT_TRUE(done());
    }

    BugReportResult Submit(BugReportAttachments files) {
        BugReport report;
        report.title = "The gate is stuck";
        std::optional<BugReportResult> result;
        BugReportUploader::Submit(report, files, {Unowned, [&](BugReportResult answer) { result = answer; }});
        StepUntil([&] { return result.has_value(); });
        return result.value_or(BugReportResult{});
    }

    // The frames stand for seconds of the game's clock; the answer must come within `frames` of them.
    std::optional<BugReportResult> SubmitWithin(int frames, CancellationToken cancel = {},
                                                const std::function<void(int)>& onFrame = {}) {
        BugReport report;
        report.title = "The gate is stuck";
        std::optional<BugReportResult> result;
        BugReportUploader::Submit(report, SomeFiles(), {Unowned, [&](BugReportResult answer) { result = answer; }},
                                  std::move(cancel));
        for (int frame = 0; frame < frames && !result; ++frame) {
            if (onFrame) onFrame(frame);
            StepFrames(1, 1.0f);
        }
        return result;
    }

    void FlushPending() {
        const auto flushed = std::make_shared<bool>(false);
        [](std::shared_ptr<bool> done) -> Task<> {
            co_await BugReportUploader::FlushPending();
            *done = true;
        }(flushed);
        StepUntil([&] { return *flushed; });
    }

    static size_t PendingCount() {
        const std::string root = BugReportUploader::PendingRoot();
        return Folder::Exists(root) ? Folder::Subfolders(root).size() : 0;
    }

    static BugReportAttachments SomeFiles() {
        BugReportAttachments files;
        files.screenshotPng = {1, 2, 3};
        files.logZip = {4, 5};
        files.saveZip = {6};
        files.saveInfo = {'{', '}'};
        files.saveInfoFileName = "slot_2.info";
        return files;
    }

    TemporaryHome home;
};

TEST_F(BugReportUploadTest, OneRequestCarriesTheReportAndItsFiles) {
    LoopbackTracker tracker({{201, R"({"id": "R-17"})"}});
    ASSERT_TRUE(BugReportUploader::SetBaseUrl(tracker.BaseUrl()));
    const BugReportResult result = Submit(SomeFiles());
    EXPECT_TRUE(result.Success());
    EXPECT_EQ(result.reportId, "R-17");
    const List<LoopbackTracker::Received> requests = tracker.Requests();
    ASSERT_EQ(requests.Count(), 1);
    EXPECT_EQ(ParseJson(requests[0].report)["title"].AsText(), "The gate is stuck");
    for (const char* file : {"screenshot:screenshot.png", "log:log.zip", "save:save.zip", "saveInfo:slot_2.info"}) {
        EXPECT_TRUE(requests[0].files.Contains(file)) << file;
    }
    EXPECT_EQ(requests[0].files.Count(), 4);
}

TEST_F(BugReportUploadTest, ATooLargeRequestIsSentAgainWithoutItsSave) {
    LoopbackTracker tracker({{413, R"({"part": "request"})"}, {201, "{}"}});
    BugReportUploader::SetBaseUrl(tracker.BaseUrl());
    EXPECT_TRUE(Submit(SomeFiles()).Success());
    const List<LoopbackTracker::Received> requests = tracker.Requests();
    ASSERT_EQ(requests.Count(), 2);
    EXPECT_FALSE(requests[1].files.Contains("save:save.zip"));
    EXPECT_EQ(WriteJson(ParseJson(requests[1].report)["extra"]), R"({"omittedFiles":["save"]})");
}

// Without the tracker the report is tried four times, then kept; the next launch sends it and forgets it, and a
// damaged one beside it is set aside without holding it up.
TEST_F(BugReportUploadTest, AReportThatCannotBeSentWaitsForTheNextLaunch) {
    std::string closedAddress;
    {
        LoopbackTracker gone({});
        closedAddress = gone.BaseUrl();
    }
    BugReportUploader::SetBaseUrl(closedAddress);
    const BugReportResult failed = Submit(SomeFiles());
    EXPECT_EQ(failed.status, 0);
    EXPECT_TRUE(failed.Retryable());
    EXPECT_TRUE(failed.queued);
    const std::vector<std::string> pending = Folder::Subfolders(BugReportUploader::PendingRoot());
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_TRUE(File::Exists(Path::Combine(pending[0], "created.txt")));

    const std::string damaged = Path::Combine(BugReportUploader::PendingRoot(), "00000000000000000000000000000000");
    Folder::Create(damaged);
    File::WriteText(Path::Combine(damaged, "report.json"), "\xFF not a report");
    LoopbackTracker tracker({{201, "{}"}});
    BugReportUploader::SetBaseUrl(tracker.BaseUrl());
    FlushPending();
    EXPECT_EQ(tracker.Requests().Count(), 1);
    EXPECT_TRUE(Folder::Subfolders(BugReportUploader::PendingRoot()).empty());
    EXPECT_TRUE(Folder::Exists(BugReportUploader::PendingRoot() + "-damaged"));
}

// Only the tracker's own answer takes a report: 201 with its JSON, and only its own refusal, an object naming the
// reason, drops one. A redirect to another host or port is not
// followed, one that would drop the body is not followed either, another success or a page in the tracker's place is
// no answer, and a time-out of the server may pass: each keeps the report for the next launch.
TEST_F(BugReportUploadTest, AnAnswerThatIsNotTheTrackersKeepsTheReport) {
    LoopbackTracker elsewhere({{201, "{}"}});
    const std::string elsewherePort = elsewhere.BaseUrl().substr(elsewhere.BaseUrl().rfind(':') + 1);
    const std::string reports = "/api/v1/hm2/reports";
    struct Case {
        int status;
        std::string body;
        std::string location;  // empty: back to the tracker itself
        int answers = 1;       // how often the tracker gives it: a time-out is tried four times
    };
    const Case cases[] = {
        {307, "{}", "http://localhost:" + elsewherePort + reports},
        {308, "{}", "http://localhost:" + elsewherePort + reports},
        {307, "{}", "http://127.0.0.1:" + elsewherePort + reports},
        {308, "{}", "//127.0.0.1:" + elsewherePort + reports},
        {302, "{}", ""},
        {303, "{}", ""},
        {200, "<html>Sign in to the hotel's network</html>", ""},
        {200, R"({"id": "R-9"})", ""},
        {202, "{}", ""},
        {204, "", ""},
        {201, "<html>Welcome</html>", ""},
        {201, "", ""},
        {404, "<html>Not Found</html>", ""},
        {404, "{}", ""},
        {404, R"({"detail": "no such route"})", ""},
        {400, "", ""},
        {408, "", "", 4},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.status << " " << test.body << " " << test.location);
        List<std::pair<int, std::string>> planned;
        for (int answer = 0; answer < test.answers; ++answer) planned.Add({test.status, test.body});
        LoopbackTracker tracker(planned);
        tracker.SetLocation(test.location.empty() ? tracker.BaseUrl() + reports : test.location);
        ASSERT_TRUE(BugReportUploader::SetBaseUrl(tracker.BaseUrl()));
        // Each case on an empty queue, which would otherwise give way to the cases after it.
        if (Folder::Exists(BugReportUploader::PendingRoot())) Folder::Delete(BugReportUploader::PendingRoot());
        const BugReportResult result = Submit(SomeFiles());
        EXPECT_FALSE(result.Success());
        EXPECT_TRUE(result.queued);
        EXPECT_TRUE(result.Retryable());
        EXPECT_EQ(PendingCount(), 1u);
        EXPECT_EQ(tracker.Requests().Count(), test.answers);
    }
    EXPECT_TRUE(elsewhere.Requests().IsEmpty()) << "the report never left for another host or port";
}

// A refusal of the tracker's own will not change: the report is not kept, and its reason reaches the window.
TEST_F(BugReportUploadTest, TheTrackersRefusalIsFinalAndSaysWhy) {
    LoopbackTracker tracker({{400, R"({"error": "title_too_short"})"}});
    BugReportUploader::SetBaseUrl(tracker.BaseUrl());
    const BugReportResult result = Submit(SomeFiles());
    EXPECT_TRUE(result.Refused());
    EXPECT_FALSE(result.queued);
    EXPECT_EQ(result.errorCode, "title_too_short");
    EXPECT_EQ(PendingCount(), 0u);
    EXPECT_EQ(tracker.Requests().Count(), 1);
}

// A redirect to the tracker's own host is followed with the whole report.
TEST_F(BugReportUploadTest, ARedirectOnTheSameHostIsFollowedWithTheReport) {
    LoopbackTracker tracker({{307, "{}"}, {201, R"({"id": "R-3"})"}});
    tracker.SetLocation(tracker.BaseUrl() + "/api/v1/hm2/reports");
    BugReportUploader::SetBaseUrl(tracker.BaseUrl());
    const BugReportResult result = Submit(SomeFiles());
    EXPECT_TRUE(result.Success());
    EXPECT_EQ(result.reportId, "R-3");
    const List<LoopbackTracker::Received> requests = tracker.Requests();
    ASSERT_EQ(requests.Count(), 2);
    EXPECT_EQ(requests[1].report, requests[0].report);
    EXPECT_EQ(requests[1].files.Count(), 4);
}

// A queued report is held to a new report's limits: a part over its own is left out unread and named, a part that is
// a link or a hard link to a file elsewhere is not sent, and a report dated in the future is dropped unsent.
TEST_F(BugReportUploadTest, AQueuedReportIsHeldToTheLimitsOfANewOne) {
    const std::string root = BugReportUploader::PendingRoot();
    const std::string queued = Path::Combine(root, "11111111111111111111111111111111");
    BugReportUploader::Payload payload{R"({"title":"The crypt door"})", std::vector<uint8_t>{1, 2}};
    payload.log = std::vector<uint8_t>{3};
    BugReportUploader::WritePending(queued, payload);
    File::WriteText(Path::Combine(queued, "created.txt"), DateTime::UtcNow().ToString("o"));
    File::WriteText(Path::Combine(queued, "save.zip"), "");
    std::filesystem::resize_file(Path::Combine(queued, "save.zip"), BugReportLimits::SAVE_MAX_BYTES + 1);
    const std::string secret = home.Write("elsewhere/notes.txt", "the player's own notes");
    File::Delete(Path::Combine(queued, "screenshot.png"));
    std::filesystem::create_symlink(secret, Path::Combine(queued, "screenshot.png"));
    std::filesystem::create_hard_link(secret, Path::Combine(queued, "previous-log.zip"));

    const std::string fromTheFuture = Path::Combine(root, "22222222222222222222222222222222");
    BugReportUploader::WritePending(fromTheFuture, {R"({"title":"Later"})"});
    File::WriteText(Path::Combine(fromTheFuture, "created.txt"), "2099-01-01T00:00:00.0000000Z");

    LoopbackTracker tracker({{201, "{}"}});
    BugReportUploader::SetBaseUrl(tracker.BaseUrl());
    FlushPending();

    const List<LoopbackTracker::Received> requests = tracker.Requests();
    ASSERT_EQ(requests.Count(), 1);
    EXPECT_EQ(ParseJson(requests[0].report)["title"].AsText(), "The crypt door");
    EXPECT_EQ(WriteJson(ParseJson(requests[0].report)["extra"]), R"({"omittedFiles":["save"]})");
    ASSERT_EQ(requests[0].files.Count(), 1);
    EXPECT_EQ(requests[0].files[0], "log:log.zip") << "neither the oversized save nor the linked files went";
    EXPECT_TRUE(Folder::Subfolders(root).empty()) << "the one was sent, the other dropped";
    EXPECT_EQ(File::ReadText(secret), "the player's own notes");
}

// A queued part exactly as large as its limit allows is sent with the report: the save and its summary both.
TEST_F(BugReportUploadTest, AQueuedPartExactlyAtItsLimitIsSent) {
    const std::string queued = Path::Combine(BugReportUploader::PendingRoot(), "33333333333333333333333333333333");
    BugReportUploader::WritePending(queued, {R"({"title":"The bell rope"})"});
    File::WriteText(Path::Combine(queued, "created.txt"), DateTime::UtcNow().ToString("o"));
    for (const auto& [fileName, limit] : {std::pair{"save.zip", BugReportLimits::SAVE_MAX_BYTES},
                                          std::pair{"saveInfo.bin", BugReportLimits::SAVE_INFO_MAX_BYTES}}) {
        File::WriteText(Path::Combine(queued, fileName), "");
        std::filesystem::resize_file(Path::Combine(queued, fileName), limit);
    }

    LoopbackTracker tracker({{201, "{}"}});
    BugReportUploader::SetBaseUrl(tracker.BaseUrl());
    FlushPending();

    const List<LoopbackTracker::Received> requests = tracker.Requests();
    ASSERT_EQ(requests.Count(), 1);
    EXPECT_TRUE(requests[0].files.Contains("save:save.zip"));
    EXPECT_TRUE(requests[0].files.Contains("saveInfo:save.info"));
    EXPECT_FALSE(ParseJson(requests[0].report).Contains("extra")) << "nothing is named as left out";
}

// The queue's folder, or a report's folder in it, made a link to a folder of the player's: nothing there is sent,
// deleted or moved, however old it looks, and nothing is queued into it either.
TEST_F(BugReportUploadTest, AQueueReachedThroughALinkLeavesThePlayersFoldersAlone) {
    const std::string players = home.PathOf("photos");
    const std::string oldFolder = Path::Combine(players, "2025-06-holiday");
    const std::string damagedLooking = Path::Combine(players, "drafts");
    home.Write("photos/2025-06-holiday/report.json", R"({"title":"looks queued"})");
    home.Write("photos/2025-06-holiday/beach.png", "sand");
    home.Write("photos/drafts/report.json", "\xFF not a report");
    const auto june2025 = std::filesystem::file_time_type::clock::now() - std::chrono::days(560);
    std::filesystem::last_write_time(oldFolder, june2025);

    const std::string root = BugReportUploader::PendingRoot();
    struct Case {
        const char* name;
        std::function<void()> plant;
    };
    const Case cases[] = {
        {"the queue itself", [&] { std::filesystem::create_directory_symlink(players, root); }},
        {"each report",
         [&] {
             Folder::Create(root);
             std::filesystem::create_directory_symlink(oldFolder, Path::Combine(root, "aaaa"));
             std::filesystem::create_directory_symlink(damagedLooking, Path::Combine(root, "bbbb"));
         }},
        {"the damaged reports' folder",
         [&] {
             Folder::Create(root);
             std::filesystem::create_directory_symlink(players, root + "-damaged");
             Folder::Create(Path::Combine(root, "cccc"));
             File::WriteText(Path::Combine(root, "cccc/report.json"), "\xFF not a report");
         }},
    };
    LoopbackTracker tracker({{201, "{}"}, {201, "{}"}, {201, "{}"}});
    BugReportUploader::SetBaseUrl(tracker.BaseUrl());
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        std::filesystem::remove_all(root);
        std::filesystem::remove(root + "-damaged");
        test.plant();
        const auto flushed = std::make_shared<bool>(false);
        [](std::shared_ptr<bool> done) -> Task<> {
            co_await BugReportUploader::FlushPending();
            *done = true;
        }(flushed);
        StepUntil([&] { return *flushed; });
        EXPECT_TRUE(tracker.Requests().IsEmpty());
        EXPECT_EQ(File::ReadText(Path::Combine(oldFolder, "report.json")), R"({"title":"looks queued"})");
        EXPECT_EQ(File::ReadText(Path::Combine(oldFolder, "beach.png")), "sand");
        EXPECT_TRUE(File::Exists(Path::Combine(damagedLooking, "report.json")));
        EXPECT_EQ(Folder::Subfolders(players).size(), 2u) << "nothing was moved in";
    }
    std::filesystem::remove_all(root);
    std::filesystem::create_directory_symlink(players, root);
    EXPECT_FALSE(BugReportUploader::QueueIfNeeded({R"({"title":"x"})"}, true));
    EXPECT_EQ(Folder::Subfolders(players).size(), 2u);
}

// An expired report loses the files the game wrote; a file someone else put beside them keeps the folder.
TEST_F(BugReportUploadTest, AnExpiredReportKeepsWhatTheGameDidNotWrite) {
    const std::string folder = Path::Combine(BugReportUploader::PendingRoot(), "dddd");
    BugReportUploader::WritePending(folder, {R"({"title":"Old"})", std::vector<uint8_t>{1}});
    File::WriteText(Path::Combine(folder, "created.txt"), "2020-01-01T00:00:00.0000000Z");
    File::WriteText(Path::Combine(folder, "letter.txt"), "the player's");
    LoopbackTracker tracker({});
    BugReportUploader::SetBaseUrl(tracker.BaseUrl());
    FlushPending();
    EXPECT_FALSE(File::Exists(Path::Combine(folder, "report.json")));
    EXPECT_FALSE(File::Exists(Path::Combine(folder, "screenshot.png")));
    EXPECT_EQ(File::ReadText(Path::Combine(folder, "letter.txt")), "the player's");
}

// A tracker asking to wait for years does not hold the player: the report is kept at once.
TEST_F(BugReportUploadTest, ATooLongPauseAskedByTheTrackerKeepsTheReportAtOnce) {
    LoopbackTracker tracker({{429, R"({"retryAfterSeconds": 2000000000})"}});
    BugReportUploader::SetBaseUrl(tracker.BaseUrl());
    const std::optional<BugReportResult> result = SubmitWithin(2000);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->status, 429);
    EXPECT_TRUE(result->queued);
    EXPECT_EQ(tracker.Requests().Count(), 1);
    EXPECT_EQ(PendingCount(), 1u);
}

// A tracker that takes the request and never answers is given up on the game's clock, two minutes a try, and the
// report is kept; the player may also stop waiting, which keeps the report at once.
TEST_F(BugReportUploadTest, ATrackerThatNeverAnswersIsGivenUpOnTheGameClock) {
    LoopbackTracker tracker({});
    tracker.NeverAnswer();
    BugReportUploader::SetBaseUrl(tracker.BaseUrl());
    const std::optional<BugReportResult> givenUp = SubmitWithin(1000);
    ASSERT_TRUE(givenUp.has_value()) << "four tries of 120 s and the pauses between them end within 1000 s";
    EXPECT_EQ(givenUp->status, 0);
    EXPECT_TRUE(givenUp->queued);

    const CancellationSource cancel;
    int cancelledAt = -1;
    const std::optional<BugReportResult> stopped = SubmitWithin(1000, cancel.Token(), [&](int frame) {
        if (frame == 10) {
            cancel.Cancel();
            cancelledAt = frame;
        }
    });
    ASSERT_TRUE(stopped.has_value());
    EXPECT_EQ(cancelledAt, 10);
    EXPECT_TRUE(stopped->queued);
    EXPECT_EQ(PendingCount(), 2u);
}

TEST_F(BugReportUploadTest, OnlyASecureTrackerOrThisMachineIsAccepted) {
    struct Case {
        const char* url;
        bool allowed;
    };
    for (const Case& test :
         {Case{"https://tracker.example/", true}, Case{"http://127.0.0.1:8080", true}, Case{"http://localhost/", true},
          Case{"http://tracker.example", false}, Case{"http://127.0.0.1.tracker.example", false},
          Case{"ftp://127.0.0.1", false}, Case{"https://", false}, Case{"HTTP://LOCALHOST:1/", true},
          Case{"http://127.0.0.1:80@example.invalid/", false}, Case{"http://localhost@example.invalid", false},
          Case{"https://someone:secret@tracker.example/", false}, Case{"http://[::1]:8080/", true}}) {
        EXPECT_EQ(BugReportUploader::IsAllowedTrackerAddress(test.url), test.allowed) << test.url;
    }
    EXPECT_FALSE(BugReportUploader::SetBaseUrl("http://tracker.example"));
    EXPECT_TRUE(BugReportUploader::BaseUrl().empty()) << "a refused address leaves the reporter off";
}

}  // namespace
}  // namespace hollowmere
