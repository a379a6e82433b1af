#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "game/diagnostics/bugreport/BugReport.h"
#include "game/ui/framework/windows/MireWindow.h"

namespace engine {
class Image;
class TextField;
class TextLabel;
class VerticalLayoutGroup;
}  // namespace engine

namespace hollowmere {

struct BugReportCategory;
class UIDialogWindowButton;

// Where the player writes a report: a title, the steps that lead to the problem and its kind. Sending closes the
// window; a dialog tells how it went.
class UIBugReportWindow : public MireWindow<MireWidgetDataBase> {
public:
    using MireWindow::Open;

    static constexpr const char* DEFAULT_CATEGORY = "bug";
    static constexpr int TITLE_CHARACTER_LIMIT = 200;
    static constexpr int STEPS_CHARACTER_LIMIT = 10000;
    static constexpr float TEXT_LEFT_MARGIN = 2;
    static constexpr float TEXT_DROP = 2;
    static constexpr float EASTERN_FIELD_EXTRA_HEIGHT = 4;
    static constexpr float SELECTION_OUTSET = 0;
    static constexpr Color UNSELECTED_BUTTON_TINT{0.4f, 0.4f, 0.4f, 1};
    static constexpr Color UNSELECTED_LABEL_COLOR{0.68f, 0.68f, 0.68f, 1};

    void Init() override;
    void TestDraw() override {}
    // The record is not used.
    void Open(Ref<MireWidgetDataBase> data) override;
    void Close() override;
    bool OnPressedBack() override;

    void SendReport();
    void SelectCategory(std::string id);
    const std::string& SelectedCategory() const { return selectedCategory; }

protected:
    void OnFrame() override;
    // The title field, where a pad's focus starts.
    Ref<GamepadNavigationItem> GetFocusedNavigationItem() override;

private:
    REFLECTED(UIBugReportWindow);

    static void PrepareField(const Ref<TextField>& field, int characterLimit, bool multiLine);
    static void SetLeftMargin(const Ref<TextLabel>& label);
    void RemoveRetiredRows();
    void FillTexts();
    void PrepareCategoryBlock();
    void ApplyInputLanguage();
    void ApplyEasternFieldHeight();
    void SetStatus(const std::string& text);
    void SetupButtons();
    void TightenButtonsRow();
    void RefreshLayout();
    Routine FocusTitleNextFrame();

    void ApplyCategories(const List<BugReportCategory>& categories);
    void ClearCategoryButtons();
    Ref<SceneObject> CreateCategoryRow();
    void AddCategoryButton(const BugReportCategory& category, const Ref<SceneObject>& row);
    void RememberLabelColor(const Ref<UIDialogWindowButton>& button);
    void StyleCategoryButton(const Ref<UIDialogWindowButton>& button, bool selected);
    void PlaceSelectionFrame(const Ref<UIDialogWindowButton>& button);
    void RequestMeta();

    void PrepareFieldForPad(const Ref<TextField>& field);
    void RefreshPadNavigation(Ref<GamepadNavigationItem> preferred);
    Ref<GamepadNavigationItem> NavigationItemOf(const Ref<UIDialogWindowButton>& button) const;
    bool IsFocusOnCategory() const;
    void EndTypingOnPadPress();

    void HandleTyping();
    bool IsAnyFieldFocused() const;
    void CycleTextField(int direction);
    void RestoreInput();

    static Task<> SendRoutine(Weak<UIBugReportWindow> window, std::shared_ptr<BugReport> report, std::string category,
                              std::vector<uint8_t> screenshot, int id, CancellationToken cancel);
    void Finish(int id, std::optional<BugReportResult> result);
    static void ShowSendingDialog(CancellationSource cancel);
    static void ShowOutcome(const std::optional<BugReportResult>& result);

    // What the player wrote into the window for one report.
    struct Draft {
        std::string title;
        std::string steps;
        std::string category;
    };

    Draft CurrentDraft() const;
    void FillDraft(const Draft& draft);

    Weak<TextLabel> headerLabel;
    Weak<TextField> titleInput;
    Weak<TextField> stepsInput;
    Weak<TextLabel> categoryHeader;
    Weak<VerticalLayoutGroup> categoryContainer;
    Weak<UIDialogWindowButton> categoryButtonTemplate;
    int categoriesPerRow = 3;
    Weak<TextLabel> privacyLabel;
    Weak<TextLabel> statusLabel;
    Weak<UIDialogWindowButton> sendButton;
    Weak<UIDialogWindowButton> cancelButton;

    List<std::string> categoryIds;
    List<Ref<UIDialogWindowButton>> categoryButtons;
    List<Ref<SceneObject>> categoryRows;
    std::string selectedCategory = DEFAULT_CATEGORY;
    std::vector<uint8_t> screenshot;
    Color selectedLabelColor{1, 1, 1, 1};
    bool hasSelectedLabelColor = false;
    Weak<Image> selectionFrame;
    bool inputSuspended = false;
    bool inputWasActive = false;
    bool sending = false;
    Draft sentDraft;  // of the report on its way
    // Of the last report that was neither taken nor kept for the next launch: the window opens with it, so that a
    // refusal costs the player nothing he wrote.
    std::optional<Draft> unsentDraft;
    int requestId = 0;
    int metaToken = 0;
};

}  // namespace hollowmere
