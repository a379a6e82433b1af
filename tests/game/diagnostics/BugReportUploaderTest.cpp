/*
 * Pins down how a bug report is shrunk until it may be sent and how it waits on disk when sending
 * fails. A payload is a JSON text with optional binary parts: the text loses its error block, the
 * parts are dropped whole and named in the text. Queued payloads live in one folder each below the
 * pending root, next to a text file with their creation time, from which both expiry and age order
 * follow. Tests that touch the queue first set up a temporary home.
 */
#include "engine/core/text/Unicode.h"
#include "engine/platform/Files.h"
#include "engine/reflect/Json.h"
#include "game/diagnostics/bugreport/BugReport.h"
#include "game/diagnostics/bugreport/BugReportCatalog.h"
#include "game/diagnostics/bugreport/BugReportLimits.h"
#include "game/diagnostics/bugreport/BugReportUploader.h"
#include "support/LogCapture.h"
#include "support/SceneTest.h"
#include "support/TemporaryFolder.h"

namespace hollowmere {
namespace {

using BugReportUploaderTest = SceneTest;
using BugReportUploader::Payload;

// The shift by 20 multiplies by 1,048,576, so Megabytes(12) holds 12,582,912 bytes. The value 7 is
// mere filler.
std::vector<uint8_t> Megabytes(int count) { return std::vector<uint8_t>(static_cast<size_t>(count) << 20, 7); }

// Goes through the JSON text, not through the report object, so it sees what would really be sent.
// Names and their order are compared as one string.
std::string OmittedFiles(const Payload& payload) { return WriteJson(ParseJson(payload.json)["extra"]["omittedFiles"]); }

TEST_F(BugReportUploaderTest, ALongReportLosesItsErrorBlockFirst) {
    BugReport report;
    report.title = "The bell rings twice";
    std::string block;
    // 30,000 characters of two bytes and 20,000 of one give 80,000 bytes but 50,000 characters, so
    // a byte limit and a character limit cannot be mistaken for each other.
    for (int i = 0; i < 30000; ++i) block += "\xC3\xA9";  // two bytes each
    report.errorBlock = block + std::string(20000, 'x');
    Payload payload{BugReportUploader::ToJson(report)};
    // Also makes sure that the cut at 70,000 bytes below really takes something off the end.
    ASSERT_GT(payload.json.size(), 70000u);

    BugReportUploader::FitReport(payload);
    const Document fitted = ParseJson(payload.json);
    EXPECT_LE(static_cast<int64_t>(payload.json.size()), BugReportLimits::REPORT_MAX_BYTES);
    EXPECT_EQ(fitted["title"].AsText(), "The bell rings twice");
    const std::string& kept = fitted["errorBlock"].AsText();
    // Strictly less: the block had to shrink below its own limit before the whole report fitted.
    EXPECT_LT(Unicode::CodePointCount(kept), BugReportLimits::ERROR_BLOCK_MAX_CHARS);
    EXPECT_TRUE(Unicode::IsValidUtf8(kept)) << "halving never splits a character";
    EXPECT_TRUE(fitted["gameStatus"].IsMap()) << "the status stays while the block can still give way";

    // A queued report that a crash cut off while it was written is no JSON any more: it goes as it stands.
    const std::string cutOff = BugReportUploader::ToJson(report).substr(0, 70000);
    Payload damaged{cutOff};
    BugReportUploader::FitReport(damaged);
    // Compared inside EXPECT_TRUE so that a failure prints the size, not two texts of 70,000
    // bytes.
    EXPECT_TRUE(damaged.json == cutOff) << "the text was changed, to " << damaged.json.size() << " bytes";
}

// Parts over their own limit go first, then what the whole request has no room for; each is named in the report.
TEST_F(BugReportUploaderTest, OversizedPartsAreDroppedAndNamed) {
    BugReport report;
    // Noted before the JSON is written, so the list already has an entry and the dropped
    // screenshot must be added behind it instead of replacing it.
    BugReportUploader::NoteOmitted(report, "saveInfo");
    Payload tooLargeScreenshot{BugReportUploader::ToJson(report), Megabytes(12)};
    BugReportUploader::ApplySizeLimits(tooLargeScreenshot);
    EXPECT_FALSE(tooLargeScreenshot.screenshot);
    EXPECT_EQ(OmittedFiles(tooLargeScreenshot), R"(["saveInfo","screenshot"])");

    // The parts add up to 10 + 20 + 5 + 25 = 60 MiB. Giving up the save alone must be enough, and
    // the 10 MiB screenshot passes where the one of 12 MiB above did not.
    Payload crowded{"{}", Megabytes(10), Megabytes(20), Megabytes(5), Megabytes(25)};
    BugReportUploader::ApplySizeLimits(crowded);
    EXPECT_FALSE(crowded.save);
    EXPECT_TRUE(crowded.screenshot && crowded.log && crowded.previousLog);
    EXPECT_LE(BugReportUploader::Total(crowded), BugReportLimits::TOTAL_MAX_BYTES);

    Payload refused{"{}", Megabytes(1), Megabytes(1), {}, Megabytes(1)};
    // TryDrop is told what was refused. For the request as a whole it picks a part itself and
    // returns true once one is gone.
    EXPECT_TRUE(BugReportUploader::TryDrop(refused, "request"));
    EXPECT_FALSE(refused.save) << "the save gives way first";
    // Other parts are still there, so false here means that the name is unknown, not that nothing
    // is left to drop.
    EXPECT_FALSE(BugReportUploader::TryDrop(refused, "everything"));
}

TEST_F(BugReportUploaderTest, OnlyAListOfKnownCategoriesReplacesTheBuiltInOnes) {
    // An empty list, a page that is no JSON and an empty answer all yield no value, which a caller
    // can tell apart from a list.
    EXPECT_FALSE(BugReportUploader::ParseCategories(R"({"categories": []})"));
    EXPECT_FALSE(BugReportUploader::ParseCategories("<html>busy</html>"));
    EXPECT_FALSE(BugReportUploader::ParseCategories(""));
    // Bad entries are skipped one by one: the nameless one has no id and 3 is no map. A missing
    // label or emoji, or one that is null, becomes an empty text.
    const auto categories = BugReportUploader::ParseCategories(
        R"({"categories": [{"id": "lore", "label": "Story"}, {"label": "nameless"}, 3, {"id": "audio", "emoji": null}]})");
    ASSERT_TRUE(categories);
    EXPECT_EQ(*categories, (List<BugReportCategory>{{"lore", "", "Story"}, {"audio", "", ""}}));
}

// A queued report comes back as it was written; a part dropped later stays dropped once written again.
TEST_F(BugReportUploaderTest, APendingReportIsKeptOnDiskUntilItExpires) {
    TemporaryHome home;
    const std::string pending = Path::Combine(BugReportUploader::PendingRoot(), "3f2a");
    Payload payload{R"({"title":"Lost key"})", std::vector<uint8_t>{1, 2}, std::vector<uint8_t>{3}};
    payload.saveInfo = std::vector<uint8_t>{'{', '}'};
    payload.saveInfoFileName = "slot_1.info";
    BugReportUploader::WritePending(pending, payload);

    // The second write goes to the same folder. It has to delete the file of the part that is
    // gone, or the next read would bring the screenshot back.
    payload.screenshot.reset();
    BugReportUploader::WritePending(pending, payload);
    const std::optional<Payload> read = BugReportUploader::ReadPending(pending);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->json, payload.json);
    EXPECT_FALSE(read->screenshot);
    EXPECT_EQ(read->log, payload.log);
    EXPECT_EQ(read->saveInfoFileName, "slot_1.info");
    EXPECT_FALSE(File::Exists(Path::Combine(pending, "screenshot.png")));

    // Overwrites the creation time to test expiry without waiting: the first moment is 6 days and
    // 23 hours later and still counts as fresh, the second is 8 days later and does not.
    File::WriteText(Path::Combine(pending, "created.txt"), "2031-12-01T10:00:00.0000000Z");
    EXPECT_FALSE(BugReportUploader::IsExpired(pending, DateTime(2031, 12, 8, 9, 0, 0)));
    EXPECT_TRUE(BugReportUploader::IsExpired(pending, DateTime(2031, 12, 9, 10, 0, 0)));
    BugReportUploader::DeleteFolder(pending);
    EXPECT_FALSE(BugReportUploader::ReadPending(pending));
}

// When even the queue fails the report is lost, and the caller must be able to tell the player so.
TEST_F(BugReportUploaderTest, QueueingTellsWhetherItKeptTheReport) {
    TemporaryHome home;
    // False also when nothing had to be queued: the result says whether a copy is on disk, not
    // whether something failed.
    EXPECT_FALSE(BugReportUploader::QueueIfNeeded({"{}"}, false));
    EXPECT_TRUE(BugReportUploader::QueueIfNeeded({"{}"}, true));
    ASSERT_EQ(Folder::Subfolders(BugReportUploader::PendingRoot()).size(), 1u);
    const std::string queued = Folder::Subfolders(BugReportUploader::PendingRoot())[0];
    EXPECT_EQ(Path::FileName(queued).size(), 32u) << "a GUID of 32 hexadecimal digits";
    EXPECT_FALSE(BugReportUploader::IsExpired(queued, DateTime::UtcNow()));

    // With a file in place of the root no report folder can be created inside it. The failure must
    // come back as false and a warning, not as an exception.
    Folder::Delete(BugReportUploader::PendingRoot());
    File::WriteText(BugReportUploader::PendingRoot(), "a file where the folder belongs");
    LogCapture captured;
    EXPECT_FALSE(BugReportUploader::QueueIfNeeded({"{}"}, true));
    EXPECT_TRUE(captured.Contains(LogLevel::Warning, "[BugReporter] Could not queue the report: "));
}

// Titles of the queued reports, oldest first.
List<std::string> QueuedTitles() {
    List<std::pair<std::string, std::string>> queued;
    for (const std::string& folder : Folder::Subfolders(BugReportUploader::PendingRoot())) {
        // Folder names are random, so the age comes from the creation time alone. Its fixed-width
        // form, from year down to fraction, sorts as text in time order.
        const std::string created = File::ReadText(Path::Combine(folder, "created.txt"));
        queued.Add({created, ParseJson(BugReportUploader::ReadPending(folder)->json)["title"].AsText()});
    }
    queued.Sort([](const auto& a, const auto& b) { return a.first < b.first; });
    return queued.Map([](const auto& entry) { return entry.second; });
}

// Both ends are included: Titles(3, 7) gives five titles.
List<std::string> Titles(int first, int last) {
    List<std::string> titles;
    for (int number = first; number <= last; ++number) titles.Add(Format("Report {0}", number));
    return titles;
}

// Reports queued while the tracker is down for a long time give way, oldest first, to those queued after them: by
// their count, and by their size where they carry big saves.
TEST_F(BugReportUploaderTest, TheQueueKeepsTheNewestReportsWithinItsBounds) {
    TemporaryHome home;
    struct Case {
        int queued;
        int saveMegabytes;
        int kept;
    };
    // The first case overruns the count with small reports. In the second, five saves of 28 MiB
    // make 140 MiB and stay, while a sixth would make 168 MiB and does not fit.
    for (const Case test : {Case{30, 0, BugReportLimits::MAX_PENDING_REPORTS}, Case{7, 28, 5}}) {
        SCOPED_TRACE(test.queued);
        LogCapture captured;
        for (int number = 1; number <= test.queued; ++number) {
            Payload payload{Format(R"({{"title":"Report {0}"}})", number)};
            if (test.saveMegabytes > 0) payload.save = Megabytes(test.saveMegabytes);
            // True even when the queue is full, because room is made by dropping older reports,
            // not by refusing the new one.
            EXPECT_TRUE(BugReportUploader::QueueIfNeeded(payload, true));
        }
        // For 7 queued and 5 kept the first survivor is 7 - 5 + 1 = 3, so reports 3 to 7 remain.
        EXPECT_EQ(QueuedTitles(), Titles(test.queued - test.kept + 1, test.queued));
        EXPECT_TRUE(captured.Contains(LogLevel::Warning, "[BugReporter] Dropped the oldest queued report, of "));
        // Empties the queue, so that the next case does not count these reports.
        Folder::Delete(BugReportUploader::PendingRoot());
    }
}

}  // namespace
}  // namespace hollowmere
