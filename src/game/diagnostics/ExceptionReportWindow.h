#pragma once

#include <array>

#include "engine/core/DateTime.h"
#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class CanvasGroup;
class ScrollRect;
class TextLabel;
struct LogEntry;
}  // namespace engine

namespace MirelightTechnology {

class MireButton;
class MireButtonTipsStr;

// The kinds of log line the overlay tells apart, in the order their names are printed.
enum class CapturedLogType { Error, Assert, Warning, Log, Exception };

// One line of the log as the overlay keeps it: the texts are already cut to their limits.
struct CapturedLog {
    CapturedLogType type = CapturedLogType::Log;
    std::string condition;
    std::string stackTrace;
    DateTime timestamp;
};

// Shows the first exception of a run, and a game start that has stalled, each followed by the last lines of the log.
// The player reads it in a scrolling view and closes it with Back or the close button.
class ExceptionReportWindow : public Behaviour {
public:
    static constexpr int RECENT_LOG_CAPACITY = 20;
    static constexpr int MAX_CONDITION_LENGTH = 1500;  // code points
    static constexpr int MAX_STACK_LENGTH = 6000;
    static constexpr int MAX_BODY_LENGTH = 16000;
    static constexpr int SORTING_ORDER = 32767;  // above everything else
    static constexpr float PROGRESS_EPSILON = 0.001f;
    // The scroll view needs a frame or two before the laid out text has its final height.
    static constexpr int SCROLL_REBUILD_FRAMES = 2;

    // Registers this overlay for the log stream and hides it until it has something to show.
    void Init();
    // Watches a game start: the sample gives the loading progress, which must move now and then.
    static void BeginLoadWatch(Callback<float()> activitySample);
    static void EndLoadWatch();
    // Something happened that counts as loading activity.
    static void ReportActivity();
    static void OnLogReceived(const LogEntry& entry);

    void Show(const std::string& title, const std::string& body);
    void Hide();
    bool IsReportVisible() const { return windowVisible; }
    std::string Title() const;
    std::string Body() const;

    void TestShowExceptionReport();
    void TestShowLoadingStallReport();

    static Ref<ExceptionReportWindow> Instance() { return Ref<ExceptionReportWindow>(instance); }
    static const List<CapturedLog> RecentLogs();
    static std::string FormatRecentLogs();

    float gamepadScrollSpeed = 0.03f;
    float stallTimeoutSeconds = 120;
    float hitchResetSeconds = 1;

private:
    REFLECTED(ExceptionReportWindow);

    void OnFrame() override;
    void OnAfterFrame() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void PushRecentLog(CapturedLog entry);
    // A run that starts afresh in the same process shows its own first exception and its own lines.
    static void ForgetRun();
    void ShowExceptionReport(const CapturedLog& entry);
    void ShowStallReport();

    void StepLoadWatch();
    bool SampleMoved();

    void PrepareView();
    void SetRootVisible(bool visible);
    void StepInput();
    void RebuildScroll();
    void ScrollByStick();
    void RefreshTips();

    static inline Weak<ExceptionReportWindow> instance;
    static inline bool logSubscribed = false;
    static inline std::array<CapturedLog, RECENT_LOG_CAPACITY> recentLogs;
    static inline int recentLogStart = 0;
    static inline int recentLogCount = 0;
    static inline int suppressLogs = 0;  // while above 0, log lines are ignored
    static inline bool activityPulse = false;
    static inline bool reportShownThisSession = false;  // one report per run

    Weak<SceneObject> windowRoot;  // may be this object, which then stays active
    Weak<TextLabel> titleLabel;
    Weak<TextLabel> bodyLabel;
    Weak<ScrollRect> scrollRect;
    Weak<MireButton> closeButton;
    Weak<MireButtonTipsStr> buttonTips;

    Weak<CanvasGroup> canvasGroup;
    Callback<float()> activitySample;
    bool loadWatchActive = false;
    bool hasActivitySample = false;
    float lastActivitySample = 0;
    float silentSeconds = 0;
    bool windowVisible = false;
    bool canScroll = false;
    bool backWasHeld = false;
    float scrollVelocity = 0;
    int scrollRebuildFrames = 0;
    bool isViewPrepared = false;
};

}  // namespace MirelightTechnology
