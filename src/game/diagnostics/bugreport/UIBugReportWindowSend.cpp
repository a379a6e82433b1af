#include "engine/tasks/Waits.h"
#include "engine/ui/controls/TextField.h"
#include "game/diagnostics/bugreport/BugReportCatalog.h"
#include "game/diagnostics/bugreport/BugReportCollector.h"
#include "game/diagnostics/bugreport/BugReportLimits.h"
#include "game/diagnostics/bugreport/BugReportText.h"
#include "game/diagnostics/bugreport/BugReportUploader.h"
#include "game/diagnostics/bugreport/BugReporter.h"
#include "game/diagnostics/bugreport/UIBugReportWindow.h"
#include "game/ui/framework/localization/MireLocBase.h"
#include "game/ui/framework/windows/GenericWindowLayout.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindow.h"

namespace hollowmere {
namespace {

// The dialog's record refuses an empty header, and a blank one is hidden by the small layout anyway.
constexpr const char* BLANK_HEADER = " ";

// A report that could be neither sent nor kept is lost, and the player must hear so.
std::string OutcomeTextId(const std::optional<BugReportResult>& result) {
    if (!result) return BugReportLoc::FAILED;
    if (result->Success()) return BugReportLoc::THANKS;
    if (result->queued) return BugReportLoc::FAILED_RETRY;
    return BugReportLoc::FAILED;
}

}  // namespace

void UIBugReportWindow::SendReport() {
    if (sending) return;
    const std::string title = BugReportText::TrimToNull(titleInput ? titleInput->Text() : std::string());
    if (title.empty()) {
        SetStatus(BugReportLoc::L(BugReportLoc::TITLE_REQUIRED));
        return;
    }
    const std::string category = selectedCategory.empty() ? std::string(DEFAULT_CATEGORY) : selectedCategory;
    const auto report = std::make_shared<BugReport>();
    report->title = BugReportText::Limit(title, TITLE_CHARACTER_LIMIT);
    const std::string steps = stepsInput ? stepsInput->Text() : std::string();
    if (!steps.empty()) report->reproSteps = BugReportText::Limit(steps, STEPS_CHARACTER_LIMIT);
    report->category = category;

    sending = true;
    const int id = ++requestId;
    SetupButtons();
    const CancellationSource cancel;
    const bool canSend = static_cast<bool>(BugReporter::Instance());
    if (canSend) BugReporter::Run(SendRoutine(this, report, category, screenshot, id, cancel.Token()));
    Close();
    ShowSendingDialog(cancel);
    // Without the reporter's object nothing would ever finish the send.
    if (!canSend) Finish(id, std::nullopt);
}

Task<> UIBugReportWindow::SendRoutine(Weak<UIBugReportWindow> window, std::shared_ptr<BugReport> report,
                                      std::string category, std::vector<uint8_t> screenshot, int id,
                                      CancellationToken cancel) {
    std::optional<BugReportAttachments> attachments;
    co_await BugReportCollector::Collect(
        report, std::move(category), std::move(screenshot),
        {Unowned, [&](BugReportAttachments files) { attachments = std::move(files); }});
    std::optional<BugReportResult> result;
    if (attachments) {
        co_await BugReportUploader::Submit(*report, std::move(*attachments),
                                           {Unowned, [&](BugReportResult answer) { result = std::move(answer); }},
                                           cancel);
    }
    if (const Ref<UIBugReportWindow> owner = Ref<UIBugReportWindow>(window)) {
        owner->Finish(id, result);
    } else {
        ShowOutcome(result);
    }
}

void UIBugReportWindow::Finish(int id, std::optional<BugReportResult> result) {
    if (id != requestId) return;
    sending = false;
    ShowOutcome(result);
}

// The player may stop waiting at any time: the report is then kept for the next launch, and the outcome says so.
void UIBugReportWindow::ShowSendingDialog(CancellationSource cancel) {
    const Ref<UIDialogWindow> dialog = MireUI::GetWindow<UIDialogWindow>();
    if (!dialog) return;
    const UIDialogWindowData::ButtonData stop(
        {Unowned, [cancel] { cancel.Cancel(); }}, BugReportLoc::L(BugReportLoc::CANCEL),
        {Unowned, [cancel] { return !cancel.IsCancellationRequested(); }}, true, GameKey::Back);
    const Ref<UIDialogWindowData> record = New<UIDialogWindowData>(BLANK_HEADER, BugReportLoc::L(BugReportLoc::SENDING),
                                                                   UIDialogWindowData::Buttons{stop});
    record->SetShowCloseButton(false);
    dialog->Open(record);
    if (const Ref<GenericWindowLayout> layout =
            dialog->GetComponentInChildren<GenericWindowLayout>(Inactive::Include)) {
        layout->UpdateSize(true);
    }
}

void UIBugReportWindow::ShowOutcome(const std::optional<BugReportResult>& result) {
    const Ref<UIDialogWindow> dialog = MireUI::GetWindow<UIDialogWindow>();
    if (!dialog) return;
    if (dialog->IsShown()) dialog->Close();
    const Weak<UIDialogWindow> weakDialog = dialog;
    const UIDialogWindowData::ButtonData ok({Unowned,
                                             [weakDialog] {
                                                 if (const Ref<UIDialogWindow> shown = Ref<UIDialogWindow>(weakDialog))
                                                     shown->Close();
                                             }},
                                            MireLocBase::L("btn_ok"), {}, true, GameKey::Select);
    dialog->Open(New<UIDialogWindowData>(BugReportLoc::L(BugReportLoc::SENT_HEADER),
                                         BugReportLoc::L(OutcomeTextId(result)), ok));
}

}  // namespace hollowmere
