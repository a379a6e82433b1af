/*
 * Builds the rows of category buttons, keeps one of them chosen and moves a frame onto it. A list
 * of categories goes through ApplyCategories, which drops the old rows, makes new ones, restores
 * the choice and then the pad's focus. The lists categoryIds and categoryButtons run in parallel:
 * one index means the same category in both, so they are filled and cleared together. A click and
 * a rebuild both change the choice through SelectCategory, which also restyles the buttons.
 */
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/TextField.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/text/TextLabel.h"
#include "game/diagnostics/bugreport/BugReportCatalog.h"
#include "game/diagnostics/bugreport/BugReportUploader.h"
#include "game/diagnostics/bugreport/BugReporter.h"
#include "game/diagnostics/bugreport/UIBugReportWindow.h"
#include "game/ui/framework/LocalizedComponents.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindowButton.h"

namespace hollowmere {
namespace {

constexpr float ROW_SPACING = 4;

// The tracker names its kinds, at any length: a name too long for its button is cut there, after the smallest size,
// and ends in an ellipsis rather than running over its neighbours and out of the window.
void CutLabelsToTheirButton(const Ref<UIDialogWindowButton>& button) {
    for (const Ref<TextLabel>& label : button->GetComponentsInChildren<TextLabel>(Inactive::Include)) {
        label->SetWrap(false);
        label->SetOverflow(TextOverflow::Ellipsis);
    }
}

}  // namespace

void UIBugReportWindow::ApplyCategories(const List<BugReportCategory>& categories) {
    // An empty list leaves the present buttons standing, so there is still something to choose
    // from.
    if (!categoryContainer || !categoryButtonTemplate || categories.IsEmpty()) return;
    // The frame sits on a button; it is kept aside while the rows are rebuilt.
    if (selectionFrame) selectionFrame->GetTransform()->SetParent(GetTransform(), Keep::Local);
    const Ref<GamepadNavigationController> navigation = GetGamepadNavigationController();
    // The focus is read before the rows are cleared: afterwards categoryButtons is empty and
    // IsFocusOnCategory would find nothing.
    const Ref<GamepadNavigationItem> focused = navigation ? navigation->FocusedItem() : nullptr;
    const bool focusWasOnCategory = IsFocusOnCategory();
    ClearCategoryButtons();
    // At least one per row, as the modulo below must not divide by zero.
    const int perRow = std::max(categoriesPerRow, 1);
    Ref<SceneObject> row;
    for (int index = 0; index < categories.Count(); ++index) {
        // With 3 per row and 7 categories, rows begin at the indexes 0, 3 and 6, and the last row
        // holds one button.
        if (index % perRow == 0) row = CreateCategoryRow();
        AddCategoryButton(categories[index], row);
    }
    // The choice survives a rebuild when the new list still has its id. Otherwise the default is
    // asked for, and SelectCategory falls back to the first button if the list lacks that too.
    SelectCategory(categoryIds.Contains(selectedCategory) ? selectedCategory : DEFAULT_CATEGORY);
    UIExtensions::RefreshContentFitter(GetTransform());
    const int selected = categoryIds.IndexOf(selectedCategory);
    // A focused category button went away with its row, so the focus moves to the new button of
    // the chosen category. Focus held elsewhere, such as on a text field, is passed on as it was.
    RefreshPadNavigation(focusWasOnCategory && selected >= 0 ? NavigationItemOf(categoryButtons[selected]) : focused);
}

void UIBugReportWindow::ClearCategoryButtons() {
    for (const Ref<SceneObject>& row : categoryRows) {
        // Hidden first, so that the old row is out of sight no matter when Destroy takes effect.
        row->SetActive(false);
        Destroy(row);
    }
    categoryRows.Clear();
    categoryIds.Clear();
    categoryButtons.Clear();
}

Ref<SceneObject> UIBugReportWindow::CreateCategoryRow() {
    const Ref<SceneObject> row =
        RectTransform::Create("CategoryRow", RectTransform::Of(categoryContainer))->GetSceneObject();
    row->SetLayer(categoryContainer->GetSceneObject()->Layer());
    const Ref<HorizontalLayoutGroup> layout = row->AddComponent<HorizontalLayoutGroup>();
    layout->SetSpacing(ROW_SPACING);
    layout->SetChildAlignment(Alignment::Center);
    // The layout neither sets nor stretches the size of its children, so the buttons keep the size
    // of the template; the fitter below then makes the row as large as its content.
    layout->SetControlWidth(false);
    layout->SetControlHeight(false);
    layout->SetExpandWidth(false);
    layout->SetExpandHeight(false);
    const Ref<ContentSizeFitter> fitter = row->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(FitMode::Preferred);
    fitter->SetVerticalFit(FitMode::Preferred);
    categoryRows.Add(row);
    return row;
}

void UIBugReportWindow::AddCategoryButton(const BugReportCategory& category, const Ref<SceneObject>& row) {
    const Ref<UIDialogWindowButton> button =
        Instantiate(Ref<UIDialogWindowButton>(categoryButtonTemplate), row->GetTransform());
    button->GetSceneObject()->SetName("Category_" + category.id);
    button->GetSceneObject()->SetActive(true);
    // The text comes from the category, so the localized labels copied from the template are told
    // to leave it alone.
    for (const Ref<LocalizedLabel>& label : button->GetComponentsInChildren<LocalizedLabel>(Inactive::Include)) {
        label->SetIgnoreLocalize(true);
    }
    if (const Ref<MireButton> mireButton = button->GetMireButton()) mireButton->textTransitions.Clear();
    // This has to come before SelectCategory colours the labels, because the colour is read from a
    // copy that is not styled yet.
    RememberLabelColor(button);
    // The click handler outlives this call, so it captures its own copy of the id and not the
    // reference to the category.
    const std::string id = category.id;
    button->Draw({{this, [this, id] { SelectCategory(id); }},
                  BugReportLoc::CategoryLabel(&category),
                  {this, [this] { return !sending; }},
                  false,
                  GameKey::Select});
    CutLabelsToTheirButton(button);
    categoryIds.Add(id);
    categoryButtons.Add(button);
}

// The first button shows the label colour of a chosen category.
void UIBugReportWindow::RememberLabelColor(const Ref<UIDialogWindowButton>& button) {
    // The colour is taken once and kept through later rebuilds. If a button has no label nothing
    // is recorded, and the next button is tried.
    if (hasSelectedLabelColor) return;
    const Ref<TextLabel> label = button->GetComponentInChildren<TextLabel>(Inactive::Include);
    if (!label) return;
    selectedLabelColor = label->GetColor();
    hasSelectedLabelColor = true;
}

void UIBugReportWindow::SelectCategory(std::string id) {
    // An unknown id becomes the first one in the list: "other" asked of the ids "crash" and "bug"
    // selects "crash". Without buttons the default id is stored and nothing is styled.
    if (!categoryIds.Contains(id)) id = categoryIds.IsEmpty() ? std::string(DEFAULT_CATEGORY) : categoryIds[0];
    selectedCategory = id;
    for (int index = 0; index < categoryButtons.Count(); ++index) {
        StyleCategoryButton(categoryButtons[index], categoryIds[index] == id);
    }
    const int selected = categoryIds.IndexOf(id);
    if (selected >= 0) PlaceSelectionFrame(categoryButtons[selected]);
}

void UIBugReportWindow::StyleCategoryButton(const Ref<UIDialogWindowButton>& button, bool selected) {
    const Ref<MireButton> mireButton = button->GetMireButton();
    if (!mireButton) return;
    mireButton->SetKeepPressed(selected);
    if (const Ref<Graphic> image = mireButton->TargetGraphic()) {
        // White leaves the image's own colours as they are, while the tint darkens the buttons
        // that are not chosen.
        image->SetColor(selected ? Color(1, 1, 1, 1) : UNSELECTED_BUTTON_TINT);
    }
    if (const Ref<TextLabel> label = button->GetComponentInChildren<TextLabel>(Inactive::Include)) {
        label->SetColor(selected ? selectedLabelColor : UNSELECTED_LABEL_COLOR);
    }
}

// The chosen kind wears the frame of the title field.
void UIBugReportWindow::PlaceSelectionFrame(const Ref<UIDialogWindowButton>& button) {
    const Ref<Image> fieldImage = titleInput ? titleInput->GetComponent<Image>() : nullptr;
    const Ref<RectTransform> buttonRect = RectTransform::Of(button);
    // The frame borrows its sprite from the title field and needs a button that already has a
    // width. If either is absent the frame is left as it is, and a later selection can place it.
    if (!fieldImage || !fieldImage->GetSprite() || buttonRect->GetRect().width < 1) return;
    if (!selectionFrame) {
        // Made on first use, then moved from button to button; ApplyCategories takes it out of the
        // rows before they are destroyed.
        const Ref<SceneObject> frameObject =
            RectTransform::Create("CategorySelection", RectTransform::Of(button))->GetSceneObject();
        frameObject->SetLayer(button->GetSceneObject()->Layer());
        const Ref<Image> frame = frameObject->AddComponent<Image>();
        // The frame covers the whole button, so it must not catch the clicks meant for it.
        frame->SetRaycastTarget(false);
        frame->SetSprite(fieldImage->GetSprite());
        frame->SetImageType(fieldImage->GetImageType());
        frame->SetColor(fieldImage->GetColor());
        frameObject->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
        selectionFrame = frame;
    }
    const Ref<RectTransform> frameRect = RectTransform::Of(selectionFrame);
    frameRect->SetParent(button->GetTransform(), Keep::Local);
    // As the first child, the frame comes before the button's other content.
    frameRect->SetSiblingIndex(0);
    // The anchors stretch the frame over the whole button, and the offsets push each edge out by
    // SELECTION_OUTSET; at 0 the frame matches the button exactly.
    frameRect->SetAnchors({0, 0}, {1, 1});
    frameRect->SetPivot({0.5f, 0.5f});
    frameRect->SetOffsets({-SELECTION_OUTSET, -SELECTION_OUTSET}, {SELECTION_OUTSET, SELECTION_OUTSET});
    frameRect->SetLocalScale({1, 1, 1});
}

// The built-in kinds show at once; the tracker's list replaces them when it answers in time.
void UIBugReportWindow::RequestMeta() {
    // Each request takes a new number, and only the answer to the latest one counts. If requests 1
    // and 2 are both under way, the answer to 1 finds metaToken at 2 and is dropped.
    const int token = ++metaToken;
    const Weak<UIBugReportWindow> self = this;
    BugReporter::Run(BugReportUploader::FetchMeta(
        {Unowned, [self, token](std::optional<List<BugReportCategory>> categories) {
             const Ref<UIBugReportWindow> window = Ref<UIBugReportWindow>(self);
             // When the window is gone or hidden, or no list came, the buttons already shown stay.
             if (!window || window->metaToken != token || !window->IsShown() || !categories) return;
             window->ApplyCategories(*categories);
         }}));
}

}  // namespace hollowmere
