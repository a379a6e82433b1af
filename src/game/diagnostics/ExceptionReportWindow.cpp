/*
 * Keeps a ring of recent log lines and opens a report for an exception or for a load that has gone
 * quiet. The ring, the activity pulse and the one-report flag are static, shared by the log
 * handler and the window that Init registers. Init has to come first, because BeginLoadWatch and
 * the log handler reach the window through that registration. During a load watch each frame adds
 * to a silence timer, which a log line, ReportActivity, moving progress or a long frame sets back
 * to zero. Both kinds of report end in Show with the ring's text appended.
 */
#include "game/diagnostics/ExceptionReportWindow.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/text/Unicode.h"
#include "engine/platform/Application.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/text/TextLabel.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"

namespace MirelightTechnology {

REFLECT(ExceptionReportWindow, Behaviour) {
    FIELD(windowRoot);
    FIELD(titleLabel);
    FIELD(bodyLabel);
    FIELD(scrollRect);
    FIELD(closeButton);
    FIELD(buttonTips);
    FIELD(gamepadScrollSpeed);
    FIELD(stallTimeoutSeconds);
    FIELD(hitchResetSeconds);
}

REFLECT_ENUM(CapturedLogType);

namespace {

constexpr std::string_view CANCELLATION_NAME = "OperationCanceledException";

CapturedLogType TypeOf(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return CapturedLogType::Warning;
        case LogLevel::Error: return CapturedLogType::Error;
        case LogLevel::Exception: return CapturedLogType::Exception;
        // Message leaves the switch and becomes Log below, as would a level that has no case here.
        case LogLevel::Message: break;
    }
    return CapturedLogType::Log;
}

// Cuts both texts as the line is taken in, so the ring's memory stays bounded however long a
// logged text is.
CapturedLog Capture(CapturedLogType type, std::string_view condition, std::string_view stackTrace, DateTime timestamp) {
    return {type, Unicode::FirstCodePoints(condition, ExceptionReportWindow::MAX_CONDITION_LENGTH),
            Unicode::FirstCodePoints(stackTrace, ExceptionReportWindow::MAX_STACK_LENGTH), timestamp};
}

bool ShowsStackTrace(const CapturedLog& entry) {
    const bool severe = entry.type == CapturedLogType::Error || entry.type == CapturedLogType::Exception;
    return severe && !entry.stackTrace.empty();
}

}  // namespace

void ExceptionReportWindow::Init() {
    instance = this;
    if (!logSubscribed) {
        Log::OnEntry().Add(Unowned, &ExceptionReportWindow::OnLogReceived);
        logSubscribed = true;
    }
    // Removing before adding leaves a single subscription however often Init runs; there is no
    // flag for this one as logSubscribed is for the log.
    Application::OnStopped.Remove(Unowned, &ExceptionReportWindow::ForgetRun);
    Application::OnStopped.Add(Unowned, &ExceptionReportWindow::ForgetRun);
    if (GetSceneObject()->IsActiveSelf()) GetSceneObject()->SetActive(false);
}

void ExceptionReportWindow::OnDestroy() {
    if (closeButton) closeButton->onClick.Remove(this, &ExceptionReportWindow::Hide);
    // A window that is no longer the registered one gives up just its button handler. The log
    // subscription and the instance belong to the one registered after it.
    if (Instance().Get() != this) return;
    if (logSubscribed) {
        Log::OnEntry().Remove(Unowned, &ExceptionReportWindow::OnLogReceived);
        logSubscribed = false;
    }
    instance = nullptr;
}

void ExceptionReportWindow::OnLogReceived(const LogEntry& entry) {
    if (suppressLogs > 0) return;
    CapturedLog captured = Capture(TypeOf(entry.level), entry.text, entry.stackTrace, DateTime::UtcNow());
    PushRecentLog(captured);
    activityPulse = true;

    // A cancellation is still recorded and still counts as activity, but opens no report. The
    // search runs on the cut text, so the name has to lie within the first 1500 code points.
    const bool isCancellation = captured.condition.find(CANCELLATION_NAME) != std::string::npos;
    const Ref<ExceptionReportWindow> overlay = Instance();
    if (captured.type != CapturedLogType::Exception || reportShownThisSession || !overlay || isCancellation) return;
    // Set before the window opens, so that an exception logged while the report is being built
    // returns above instead of entering ShowExceptionReport again.
    reportShownThisSession = true;
    overlay->ShowExceptionReport(captured);
}

void ExceptionReportWindow::PushRecentLog(CapturedLog entry) {
    // The slot after the newest line. With start 0 and 20 lines held, (0 + 20) % 20 is slot 0: the
    // oldest line is overwritten, the count stays 20 and start moves on to 1.
    recentLogs[(recentLogStart + recentLogCount) % RECENT_LOG_CAPACITY] = std::move(entry);
    if (recentLogCount < RECENT_LOG_CAPACITY) {
        ++recentLogCount;
    } else {
        recentLogStart = (recentLogStart + 1) % RECENT_LOG_CAPACITY;
    }
}

void ExceptionReportWindow::ForgetRun() {
    reportShownThisSession = false;
    // The old texts stay in the array, but with a count of zero RecentLogs cannot reach them until
    // their slots are written again.
    recentLogStart = 0;
    recentLogCount = 0;
    activityPulse = false;
}

const List<CapturedLog> ExceptionReportWindow::RecentLogs() {
    List<CapturedLog> oldestFirst;
    for (int i = 0; i < recentLogCount; ++i) oldestFirst.Add(recentLogs[(recentLogStart + i) % RECENT_LOG_CAPACITY]);
    return oldestFirst;
}

std::string ExceptionReportWindow::FormatRecentLogs() {
    std::string text = "\n\n--- recent logs ---\n";
    if (recentLogCount == 0) return text + "(none)";
    const List<CapturedLog> entries = RecentLogs();
    for (int i = 0; i < entries.Count(); ++i) {
        const CapturedLog& entry = entries[i];
        if (i > 0) text += '\n';
        text += Format("[{0}] {1}: {2}", entry.timestamp.ToString("HH:mm:ss"), entry.type, entry.condition);
        if (ShowsStackTrace(entry)) text += "\n" + entry.stackTrace;
    }
    return text;
}

void ExceptionReportWindow::ShowExceptionReport(const CapturedLog& entry) {
    std::string body = entry.condition;
    if (!entry.stackTrace.empty()) body += "\n\n" + entry.stackTrace;
    Show("Exception", body + FormatRecentLogs());
}

void ExceptionReportWindow::ShowStallReport() {
    const std::string firstLine =
        Format("Loading stalled for {0:F0}s with no logs and no loading progress.", stallTimeoutSeconds);
    Show("Loading stalled", firstLine + FormatRecentLogs());
}

void ExceptionReportWindow::BeginLoadWatch(Callback<float()> sample) {
    const Ref<ExceptionReportWindow> overlay = Instance();
    if (!overlay) return;
    // The watch advances in OnFrame, and Init leaves the object inactive, so it is switched on
    // here while its view stays hidden.
    if (!overlay->GetSceneObject()->IsActiveSelf()) overlay->GetSceneObject()->SetActive(true);
    overlay->PrepareView();
    overlay->SetRootVisible(false);
    overlay->activitySample = std::move(sample);
    overlay->silentSeconds = 0;
    overlay->loadWatchActive = true;
    // Makes the first sample of this watch a new baseline, so it is not compared with the last
    // value of an earlier load.
    overlay->hasActivitySample = false;
    activityPulse = false;
}

void ExceptionReportWindow::EndLoadWatch() {
    const Ref<ExceptionReportWindow> overlay = Instance();
    if (!overlay) return;
    overlay->activitySample = {};
    overlay->loadWatchActive = false;
    overlay->silentSeconds = 0;
    activityPulse = false;
}

void ExceptionReportWindow::ReportActivity() { activityPulse = true; }

void ExceptionReportWindow::OnFrame() { StepLoadWatch(); }

// A long frame counts as activity: a game that froze for a moment has not stalled.
void ExceptionReportWindow::StepLoadWatch() {
    if (!loadWatchActive || windowVisible || reportShownThisSession) return;
    const float deltaTime = Time::UnscaledDeltaTime();
    // SampleMoved comes last and is skipped when an earlier test holds. Its baseline then stays
    // put, so progress made during such a frame is still noticed on a later one.
    if (deltaTime >= hitchResetSeconds || activityPulse || SampleMoved()) {
        silentSeconds = 0;
        activityPulse = false;
        return;
    }
    silentSeconds += deltaTime;
    if (silentSeconds < stallTimeoutSeconds) return;
    silentSeconds = 0;
    // Uses up the run's one report: this watch stops stepping, and a later exception is recorded
    // without opening the window.
    reportShownThisSession = true;
    ShowStallReport();
}

bool ExceptionReportWindow::SampleMoved() {
    if (!activitySample) return false;
    float sample = 0;
    try {
        sample = activitySample();
    } catch (...) {
        return false;  // a failing sample is no progress, and must not reach the log we listen to
    }
    if (!hasActivitySample) {
        hasActivitySample = true;
        lastActivitySample = sample;
        return false;
    }
    // The baseline is replaced only when a move counts, so slow progress adds up. At 0.0004 a
    // frame, the third frame differs by 0.0012 and passes the 0.001 threshold.
    if (std::abs(sample - lastActivitySample) < PROGRESS_EPSILON) return false;
    lastActivitySample = sample;
    return true;
}

void ExceptionReportWindow::TestShowExceptionReport() {
    std::string text;
    try {
        throw InvalidOperationException(
            "TEST ExceptionReportWindow exception. This is a test stack trace generated from the inspector button.");
    } catch (const InvalidOperationException& exception) {
        Log::Exception(exception);
        text = Format("{0}: {1}", exception.Name(), exception.what());
    }
    CapturedLog entry = Capture(CapturedLogType::Exception, text, {}, DateTime::UtcNow());
    PushRecentLog(entry);
    // Called directly and not through the log handler, so the window opens even when the run's one
    // report is already used up.
    ShowExceptionReport(entry);
}

void ExceptionReportWindow::TestShowLoadingStallReport() {
    const DateTime now = DateTime::UtcNow();
    for (int i = 1; i <= 12; ++i) {
        const std::string line =
            Format("TEST loading log #{0}: stage={1}, progress={2:0.00}", i, i % 3, static_cast<float>(i - 1) * 0.07f);
        PushRecentLog(Capture(CapturedLogType::Log, line, {}, now.AddSeconds(i - 12)));
    }
    ShowStallReport();
}

}  // namespace MirelightTechnology
