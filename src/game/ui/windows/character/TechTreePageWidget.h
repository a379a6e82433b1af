#pragma once

#include <functional>

#include "engine/core/math/Vector2.h"
#include "game/ui/framework/windows/MireWidget.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindowData.h"

namespace engine {
class TextLabel;
}  // namespace engine

namespace MirelightTechnology {
class AutoScroll;
class GamepadNavigationController;
class MireScrollRect;
class MireScrollableElement;
class Pool;
}  // namespace MirelightTechnology

namespace hollowmere {

class LinkedEntityWidget;
class TechDef;
class TechTreeConnector;
class TechTreeElementBaseWidgetData;
class TechTreeElementWidget;
class TechTreeTabButton;
enum class TechTreeTab;

// Where the lines attach to a node, measured from the node's place in the tree.
struct TechTreeConnectorPortData {
    Vector2 left;
    Vector2 right;
    Vector2 up;
    Vector2 down;
};

class TechTreePageWidgetData : public MireWidgetDataBase {
private:
    REFLECTED(TechTreePageWidgetData);
};

// The tech page of the character window: the techs of one tab as a graph of nodes joined by lines, the player's
// knowledge points above it and a row of tab buttons. Clicking a tech opens its popup, where it can be learnt.
// Reputation techs sit in the graph as small nodes and are learnt by themselves once their reputation is reached.
class TechTreePageWidget : public MireWidget<TechTreePageWidgetData> {
public:
    void Init() override;
    void Redraw() override;
    void Hide() override;
    List<MireGameKeyTip> GetTips(Ref<GamepadNavigationItem> item) override;
    void TestDraw() override;

    void DisplayTab(TechTreeTab tab, const std::string& focusOnTech);
    // Shows the tab last looked at; a tech id focuses that tech.
    void DisplayLastTab(const std::string& focusOnTech);
    bool OnPressedNextTechTab();
    bool OnPressedPrevTechTab();
    void HideCurrentElements();
    void UpdateGamepadDependentStuff();
    void OnTechClicked(Ref<TechTreeElementBaseWidgetData> element);

    TechTreeTab CurrentTab() const { return currentTab; }
    // The card that the focus goes to when the tab is shown: the top one of the first column.
    Ref<GamepadNavigationItem> DefaultFocusItem() const;
    const List<Ref<TechTreeConnector>>& Connectors() const { return techConnectors; }
    Ref<MireScrollRect> ScrollList() const { return scrollRect; }
    // The shared pool of the reward icons inside the nodes.
    static Ref<Pool> UnlocksPool() { return unlocksPool; }

    // Steps from a tab, wrapping around, past every tab that the lock test refuses; stays when all are locked.
    static TechTreeTab CycleTab(TechTreeTab current, int step, const std::function<bool(TechTreeTab)>& isLocked);
    // Reputation techs learn themselves once they are available and their reputation is reached.
    static void UnlockAffordableReputationTechs();
    // A tab has a button and a place among the tab keys' steps once knowledge opens it and the balance has a tech in
    // it: a page with nothing on it to learn is not offered.
    static bool IsTabOffered(TechTreeTab tab);

private:
    REFLECTED(TechTreePageWidget);

    void OnDestroy() override;

    void CreateTabButtons();
    void OnTechTreeTabButtonClicked(Ref<TechTreeTabButton> button);
    bool StepTab(int step);
    void RedrawPoints();
    void ShowSubTabHints();

    List<Ref<TechDef>> TechsOfCurrentTab() const;
    Ref<MireScrollableElement> AddElements(const List<Ref<TechDef>>& techs);
    void FitContentWidth();
    void PlaceElements();
    void DrawConnectors();
    void DrawConnectorsOf(const Ref<MireScrollableElement>& element);
    void ReleaseConnectors();
    Ref<MireScrollableElement> FindElement(const std::string& techId) const;
    void FocusAfterDisplay(const Ref<MireScrollableElement>& focused, const Ref<MireScrollableElement>& fallback,
                           bool steersTheFocus);
    // Whether the pad leads the page, or the keys have lit something on it that a new tab must take over.
    bool SteersTheFocus() const;

    Ref<MireWidgetBase> GetTechWidget(Ref<MireScrollableElement> element);
    void ReleaseWidgetForParent(Ref<MireScrollableElement> element);

    void PutBackgroundUnder(const Ref<TechTreeElementWidget>& widget, const Ref<MireScrollableElement>& element);
    void ReturnBackground(const Ref<TechTreeElementWidget>& widget);

    void OpenTechWindow(const Ref<TechDef>& tech, UIDialogWindowData::Buttons buttons, const std::string& bottomText);
    void UnlockTech(Ref<TechDef> tech);
    void RedrawAfterPurchase();
    void PutLineOnItsLayer(const Ref<TechTreeConnector>& line);

    Weak<GamepadNavigationController> gamepadNavigationController;
    Weak<TextLabel> redSpheresLabel;
    Weak<TextLabel> greenSpheresLabel;
    Weak<TextLabel> blueSpheresLabel;
    Weak<RectTransform> activeConnectorsContent;
    Weak<RectTransform> inactiveConnectorsContent;
    Weak<RectTransform> backgroundConnectorsContent;
    Weak<RectTransform> techLayerBack;
    Weak<RectTransform> techLayerFront;
    Weak<LinkedEntityWidget> unlockWidgetTemplate;
    Weak<TextLabel> nextSubTabGamepadHelper;
    Weak<TextLabel> prevSubTabGamepadHelper;
    Weak<TextLabel> smallVersionTabLabel;
    Weak<TechTreeTabButton> tabButtonTemplate;
    List<Ref<TechTreeTabButton>> tabButtons;
    TechTreeTab currentTab{};
    Weak<MireScrollableElement> defaultFocusElement;
    Weak<MireScrollRect> scrollRect;
    Weak<AutoScroll> autoScroll;
    TechTreeConnectorPortData commonWidgetConnectorPortData;
    TechTreeConnectorPortData repWidgetConnectorPortData;
    Vector2 edgeOffset{10, 10};
    float edgeOffsetContentAdditional = 0;
    Vector2 technologyOffset{210, 80};
    Vector2 repWidgetOffset{54, 16};
    Vector2 techElementSize{160, 80};
    Vector2 techElementSizeRep{46, 50};
    List<Ref<TechTreeConnector>> techConnectors;

    static inline Ref<Pool> unlocksPool;
};

}  // namespace hollowmere
