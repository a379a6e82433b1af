/*
 * Turns what the player typed into a report, sends it in a coroutine and shows the outcome in a
 * dialog. SendReport checks the title, copies the fields, starts SendRoutine, closes the window
 * and opens a waiting dialog with a stop button. The routine collects the attachments, submits the
 * report and hands the result to Finish, which keeps the draft when the report was neither taken
 * nor queued. The flag sending blocks a second report until Finish clears it, and requestId ties
 * an answer to the send it belongs to.
 */
#include "engine/core/text/Strings.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/controls/TextField.h"
#include "game/diagnostics/bugreport/BugReportCatalog.h"
#include "game/diagnostics/bugreport/BugReportCollector.h"
#include "game/diagnostics/bugreport/BugReportLimits.h"
#include "game/diagnostics/bugreport/BugReportText.h"
#include "game/diagnostics/bugreport/BugReportUploader.h"
#include "game/diagnostics/bugreport/BugReporter.h"
#include "game/diagnostics/bugreport/UIBugReportWindow.h"
#include "game/localization/MireLocBase.h"
#include "game/ui/framework/windows/GenericWindowLayout.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindow.h"

namespace hollowmere {
namespace {

// The dialog's record refuses an empty header, and a blank one is hidden by the small layout anyway.
constexpr const char* BLANK_HEADER = " ";

// The tracker's reason is outside text: it is shown short and on one line.
constexpr int SHOWN_REASON_CHARS = 80;

// Control characters become spaces, so "bad", a line break and "title" read "bad title". The cast
// to unsigned char matters: where char is signed, the bytes of non-ASCII UTF-8 text are negative
// and would otherwise count as control characters.
std::string ShownReason(const std::string& errorCode) {
    std::string reason;
    for (const char character : errorCode) {
        const bool isControl = static_cast<unsigned char>(character) < 0x20 || character == 0x7F;
        reason += isControl ? ' ' : character;
    }
    return BugReportText::Limit(Strings::Trim(reason), SHOWN_REASON_CHARS);
}

// A report that could be neither sent nor kept is lost, and the player must hear so; one the tracker turned down
// for good is not kept either, and the player hears the tracker's reason.
std::string OutcomeText(const std::optional<BugReportResult>& result) {
    // No result means that the reporter was absent, or that collecting or submitting ended without
    // an answer.
    if (!result) return BugReportLoc::L(BugReportLoc::FAILED);
    if (result->Success()) return BugReportLoc::L(BugReportLoc::THANKS);
    if (result->queued) return BugReportLoc::L(BugReportLoc::FAILED_RETRY);
    const std::string reason = result->Refused() ? ShownReason(result->errorCode) : std::string();
    // A refusal whose reason is blank after trimming falls through to the general failure text.
    if (!reason.empty()) return MireLocBase::L(BugReportLoc::TURNED_DOWN, reason);
    return BugReportLoc::L(BugReportLoc::FAILED);
}

}  // namespace

void UIBugReportWindow::SendReport() {
    if (sending) return;
    const std::string title = BugReportText::TrimToNull(titleInput ? titleInput->Text() : std::string());
    // A title of blanks counts as none. The window stays open with a message, and no state of a
    // send has been touched yet.
    if (title.empty()) {
        SetStatus(BugReportLoc::L(BugReportLoc::TITLE_REQUIRED));
        return;
    }
    const std::string category = selectedCategory.empty() ? std::string(DEFAULT_CATEGORY) : selectedCategory;
    const auto report = std::make_shared<BugReport>();
    report->title = BugReportText::Limit(title, TITLE_CHARACTER_LIMIT);
    const std::string steps = stepsInput ? stepsInput->Text() : std::string();
    // The steps are optional: an empty field leaves reproSteps unset.
    if (!steps.empty()) report->reproSteps = BugReportText::Limit(steps, STEPS_CHARACTER_LIMIT);
    report->category = category;

    sending = true;
    // The draft holds the texts as typed, before trimming and limits, and is taken before the
    // window closes. Finish needs it if the report fails.
    sentDraft = CurrentDraft();
    const int id = ++requestId;
    SetupButtons();
    // One source serves both sides: the upload watches its token, and the stop button of the
    // waiting dialog cancels it.
    const CancellationSource cancel;
    const bool canSend = static_cast<bool>(BugReporter::Instance());
    // The routine gets the screenshot by value and the window as a weak reference, so it can go on
    // after the window closes or is destroyed.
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
    // The callbacks write to locals of this coroutine by reference, which holds because each call
    // is awaited while those locals are alive.
    co_await BugReportCollector::Collect(
        report, std::move(category), std::move(screenshot),
        {Unowned, [&](BugReportAttachments files) { attachments = std::move(files); }});
    std::optional<BugReportResult> result;
    // If collecting delivered nothing, the upload is skipped and the result stays empty, which is
    // shown as a failure.
    if (attachments) {
        co_await BugReportUploader::Submit(*report, std::move(*attachments),
                                           {Unowned, [&](BugReportResult answer) { result = std::move(answer); }},
                                           cancel);
    }
    if (const Ref<UIBugReportWindow> owner = Ref<UIBugReportWindow>(window)) {
        owner->Finish(id, result);
    } else {
        // With the window gone there is no draft to keep, but the player still hears the outcome.
        ShowOutcome(result);
    }
}

void UIBugReportWindow::Finish(int id, std::optional<BugReportResult> result) {
    // An answer to an earlier send must not clear the flag or replace the draft of the current
    // one.
    if (id != requestId) return;
    sending = false;
    // A queued report counts as kept, so the window will not offer its text again; a refused one,
    // or no result at all, brings sentDraft back.
    const bool isKept = result && (result->Success() || result->queued);
    unsentDraft = isKept ? std::nullopt : std::optional(sentDraft);
    ShowOutcome(result);
}

UIBugReportWindow::Draft UIBugReportWindow::CurrentDraft() const {
    return {titleInput ? titleInput->Text() : std::string(), stepsInput ? stepsInput->Text() : std::string(),
            selectedCategory};
}

void UIBugReportWindow::FillDraft(const Draft& draft) {
    if (titleInput) titleInput->SetTextWithoutNotify(draft.title);
    if (stepsInput) stepsInput->SetTextWithoutNotify(draft.steps);
    // This sets the id alone. The buttons show it once SelectCategory runs, as it does at the end
    // of ApplyCategories.
    if (!draft.category.empty()) selectedCategory = draft.category;
}

// The player may stop waiting at any time: the report is then kept for the next launch, and the outcome says so.
void UIBugReportWindow::ShowSendingDialog(CancellationSource cancel) {
    const Ref<UIDialogWindow> dialog = MireUI::GetWindow<UIDialogWindow>();
    if (!dialog) return;
    // The button is enabled until it is used: after the first press cancellation is requested and
    // the condition turns false.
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
    // The waiting dialog is the same window object, so it is closed before being opened again with
    // the outcome.
    if (dialog->IsShown()) dialog->Close();
    const Weak<UIDialogWindow> weakDialog = dialog;
    // The handler is stored in the dialog's own record, so it holds the dialog weakly and does not
    // keep it alive.
    const UIDialogWindowData::ButtonData ok({Unowned,
                                             [weakDialog] {
                                                 if (const Ref<UIDialogWindow> shown = Ref<UIDialogWindow>(weakDialog))
                                                     shown->Close();
                                             }},
                                            MireLocBase::L("btn_ok"), {}, true, GameKey::Select);
    dialog->Open(New<UIDialogWindowData>(BugReportLoc::L(BugReportLoc::SENT_HEADER), OutcomeText(result), ok));
}

}  // namespace hollowmere
