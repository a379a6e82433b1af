#include <mutex>
#include <thread>

#include "engine/platform/Files.h"
#include "engine/reflect/Json.h"
#include "game/diagnostics/bugreport/BugReport.h"
#include "game/diagnostics/bugreport/BugReportUploader.h"
#include "support/LoopbackTracker.h"
#include "support/SceneTest.h"
#include "support/TemporaryFolder.h"

namespace hollowmere {
namespace {

class BugReportUploadTest : public SceneTest {
protected:
    // The answers come from another thread, so the frames go on until they are there.
    void StepUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < 100000 && !done(); ++frame) {
            StepFrames(1, 0.5f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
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
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return result;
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
    const auto flushed = std::make_shared<bool>(false);
    [](std::shared_ptr<bool> done) -> Task<> {
        co_await BugReportUploader::FlushPending();
        *done = true;
    }(flushed);
    StepUntil([&] { return *flushed; });
    EXPECT_EQ(tracker.Requests().Count(), 1);
    EXPECT_TRUE(Folder::Subfolders(BugReportUploader::PendingRoot()).empty());
    EXPECT_TRUE(Folder::Exists(BugReportUploader::PendingRoot() + "-damaged"));
}

// Only the tracker's own answer takes a report. A redirect elsewhere is not followed, one that would drop the body is
// not followed either, and a page in the tracker's place is no answer: each keeps the report for the next launch.
TEST_F(BugReportUploadTest, AnAnswerThatIsNotTheTrackersKeepsTheReport) {
    LoopbackTracker elsewhere({{201, "{}"}});
    const std::string elsewhereAddress =
        "http://localhost:" + elsewhere.BaseUrl().substr(elsewhere.BaseUrl().rfind(':') + 1) + "/api/v1/hm2/reports";
    struct Case {
        int status;
        const char* body;
        bool toElsewhere;
    };
    for (const Case& test : {Case{307, "{}", true}, Case{308, "{}", true}, Case{302, "{}", false},
                             Case{303, "{}", false}, Case{200, "<html>Sign in to the hotel's network</html>", false}}) {
        SCOPED_TRACE(test.status);
        LoopbackTracker tracker({{test.status, test.body}});
        tracker.SetLocation(test.toElsewhere ? elsewhereAddress : tracker.BaseUrl() + "/api/v1/hm2/reports");
        ASSERT_TRUE(BugReportUploader::SetBaseUrl(tracker.BaseUrl()));
        const size_t pendingBefore = PendingCount();
        const BugReportResult result = Submit(SomeFiles());
        EXPECT_FALSE(result.Success());
        EXPECT_TRUE(result.queued);
        EXPECT_TRUE(result.Retryable());
        EXPECT_EQ(PendingCount(), pendingBefore + 1);
        EXPECT_EQ(tracker.Requests().Count(), 1);
    }
    EXPECT_TRUE(elsewhere.Requests().IsEmpty()) << "the report never left for another host";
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
