#pragma once

#include "game/definitions/AlchemyFormulaDef.h"
#include "game/ui/framework/windows/MireWindow.h"

namespace engine {
class TextLabel;
}  // namespace engine

namespace MirelightTechnology {
class MireScrollRect;
class MireScrollableElement;
}  // namespace MirelightTechnology

namespace hollowmere {

class ItemDef;
class UIFolioWindowTab;
class UIItemCell;
class WgoData;

namespace AlchemyFormulaTabExtensions {
inline bool IsRuneTab(AlchemyFormulaTab tab) { return static_cast<unsigned>(static_cast<int>(tab) - 5) < 3u; }
}  // namespace AlchemyFormulaTabExtensions

// What the alchemy folio lists: the formulas the player may see, by difficulty, and the studied ingredients that
// carry runes of each colour, pure ones first. A tab has a key only while its list is not empty.
class UIAlchemyFolioWindowData : public MireWidgetDataBase {
public:
    Ref<hollowmere::WgoData> WgoData;
    OrderedMap<AlchemyFormulaTab, List<Ref<AlchemyFormulaDef>>> Data;
    OrderedMap<AlchemyFormulaTab, List<Ref<ItemDef>>> RuneItems;

    bool HasAnyTabs() const { return !Data.IsEmpty() || !RuneItems.IsEmpty(); }
    bool HasTab(AlchemyFormulaTab tab) const;

    void FillFromGaveSave(const Ref<hollowmere::WgoData>& wgoData);
    void FillRuneItems();
    static bool IsItemRunesKnown(const Ref<ItemDef>& itemDef);
    void TryAddRuneTab(AlchemyFormulaTab tab, List<Ref<ItemDef>> items);
    static bool CompareRuneItems(const Ref<ItemDef>& a, const Ref<ItemDef>& b, AlchemyFormulaTab tab);
    static int GetDistinctRuneTypeCount(Vector3Int runes);
    static int GetSecondaryRuneOrder(Vector3Int runes, AlchemyFormulaTab tab);
    static int GetSelectedRuneCount(Vector3Int runes, AlchemyFormulaTab tab);

private:
    REFLECTED(UIAlchemyFolioWindowData);
};

// One entry of a folio page: a formula, or an ingredient of a rune page.
class UIAlchemyFormulaWidgetData : public MireWidgetDataBase {
public:
    Ref<hollowmere::AlchemyFormulaDef> AlchemyFormulaDef;
    Ref<hollowmere::ItemDef> ItemDef;

    Ref<hollowmere::ItemDef> GetDisplayItemDef() const;
    std::string GetRunesAsString() const;

private:
    REFLECTED(UIAlchemyFormulaWidgetData);
};

class UIAlchemyFormulaWidget : public MireWidget<UIAlchemyFormulaWidgetData> {
public:
    void Redraw() override;
    void TestDraw() override;

    Ref<TextLabel> NameLabel() const { return nameLabel; }
    Ref<TextLabel> RunesLabel() const { return runesLabel; }

private:
    REFLECTED(UIAlchemyFormulaWidget);

    Weak<UIItemCell> itemCell;
    Weak<TextLabel> nameLabel;
    Weak<TextLabel> runesLabel;
};

// The alchemist's book: a page for each difficulty of formula and each colour of rune.
class UIAlchemyFolioWindow : public MireWindow<UIAlchemyFolioWindowData> {
public:
    using MireWindow::Open;
    using MireWindow::PrintTips;

    void Init() override;
    void Open(Ref<UIAlchemyFolioWindowData> record) override;
    void TestDraw() override {}
    void PrintTips() override;

    void DisplayTab(AlchemyFormulaTab tab);
    AlchemyFormulaTab GetInitialTab() const;
    List<Ref<UIFolioWindowTab>> GetVisibleTabs() const;
    int GetCurrentVisibleTabIndex(const List<Ref<UIFolioWindowTab>>& visibleTabs) const;
    bool IsTabUnlocked(AlchemyFormulaTab tab) const { return data && data->HasTab(tab); }
    void HideCurrentElements();
    void OnTabButtonClicked(Ref<UIFolioWindowTab> tabButton);
    bool OnPressedNextTab();
    bool OnPressedPrevTab();

    Ref<UIAlchemyFolioWindowData> Data() const { return data; }
    AlchemyFormulaTab CurrentTab() const { return currentTab; }
    List<Ref<UIAlchemyFormulaWidget>> ShownEntries() const;
    Ref<SceneObject> EmptyObject() const { return emptyObject; }

protected:
    GameKeyDelegates GetGameKeyDelegates() override;
    Ref<GamepadNavigationItem> GetFocusedNavigationItem() override;

private:
    REFLECTED(UIAlchemyFolioWindow);

    void RelightThePage();

    void AddFormulaElement(const Ref<UIAlchemyFormulaWidgetData>& entry, int index);
    Ref<MireWidgetBase> GetFormulaWidget(Ref<MireScrollableElement> element);
    void ReleaseWidgetForParent(Ref<MireScrollableElement> element);
    void ReleaseCommonWidget(const Ref<UIAlchemyFormulaWidget>& widget);
    void ForEachTab(const std::function<void(const Ref<UIFolioWindowTab>&)>& action) const;
    bool StepTab(int step);

    Weak<MireScrollRect> scrollRect;
    List<Weak<UIFolioWindowTab>> tabs;
    List<Weak<UIFolioWindowTab>> tabsRunes;
    Weak<SceneObject> emptyObject;
    Weak<SceneObject> tabsParent;
    AlchemyFormulaTab currentTab = AlchemyFormulaTab::Simple;
    // The page seen last, over every opening while the game runs.
    static inline std::optional<AlchemyFormulaTab> lastOpenedTab;
};

}  // namespace hollowmere
