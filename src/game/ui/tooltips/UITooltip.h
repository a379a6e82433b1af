#pragma once

#include <array>
#include <optional>

#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "game/Prelude.h"
#include "game/ui/framework/controls/UIBasicBubble.h"
#include "game/ui/framework/windows/MireWidget.h"

namespace engine {
class Canvas;
class CanvasGroup;
class RectTransform;
class Sequence;
}  // namespace engine

namespace MirelightTechnology {
class MireButton;
class MireWidgetContainer;
class TextStyle;
}  // namespace MirelightTechnology

namespace hollowmere {

class AlchemyFormulaDef;
class BuildingDef;
class CraftDef;
class CraftDefBase;
class Item;
class ItemDef;
class LinkedEntityWidget;
class NeedItemData;
class UIObjectBubble;
class PerkData;
class PerkDef;
class PerkWidget;
class ProgressCell;
class TalentDef;
class TalentLevelUpDef;
class TalentLevelUpWidget;
class TownBuildingDef;
class UICraftStatusInfoWidgetData;
class UIItemCell;
class UIGardenBedSlot;
class UIMultiAnswerIcon;
class UIVendorOrderWidget;
class WgoData;
enum class TooltipPlacementPriority;

// The one tooltip of the interface. A caller builds a list of records (lines, separators, item rows), names the
// element it belongs to, and the bubble shows them beside that element, on whichever corner keeps it on screen, and
// follows the element until it is hidden. Opening or closing any window hides it.
class UITooltip : public UIBasicBubble, public IMireGUIElement {
public:
    using Records = List<Ref<MireWidgetDataBase>>;

    // ---- The bubble ----

    static void Show(Records records, const Ref<RectTransform>& target, ForceCornerPosition forceCornerPosition,
                     bool follow, TooltipPlacementPriority placementPriority);
    // The appear offset is in reference pixels.
    void ShowAtTargetAndCalculateOffsets(Records records, const Ref<RectTransform>& target,
                                         ForceCornerPosition forceCornerPosition, bool follow, Vector2 appearOffset,
                                         TooltipPlacementPriority placementPriority);
    void ShowAtTarget(Records records, const Ref<RectTransform>& target, Vector2 targetOffset, Vector2 downOffset,
                      ForceCornerPosition forceCornerPosition, bool follow);
    // Trims separators from the end of the caller's list. An empty list keeps whatever was shown.
    void ShowAtPosition(Records& records, Vector3 screenPosition, Vector3 downOffset,
                        ForceCornerPosition forceCornerPosition);
    static void Hide();
    static void HideImmediately();
    static bool IsTooltipShowingAtTarget(const Ref<RectTransform>& target);
    static Ref<UITooltip> Instance() { return instance; }
    Ref<RectTransform> Target() const { return target; }

    // Picks the corner whose bubble stays inside the safe area: above the element first for the top priorities,
    // below it first for the bottom ones.
    // Its tail then points at the element it explains.
    void UpdatePositionAndCorner(Vector3 upperAnchor, Vector3 offsetToDownPosition) override;
    using UIBasicBubble::UpdatePositionAndCorner;
    void Init() override;

    // ---- Text tooltips ----

    // An element that is not an interface rectangle counts as missing.
    static void ShowSimpleInfo(const Ref<Component>& element, std::string text, Vector2 appearOffset = {},
                               std::string header = {});
    static Records BuildSimpleTooltipWidgets(const std::string& text, const std::string& header);
    // The header is the text before the first blank line; false, with the whole text as body, when there is none.
    static bool TrySplitHeaderAndBody(const std::string& text, std::string& header, std::string& body);
    // Every part in square brackets in the bold header style, without its brackets.
    static std::string ApplyBracketBold(const std::string& text);
    // "prefix: text", or the text alone without a prefix.
    static std::string TryConstructHeaderWithPrefix(const std::string& text, const std::string& prefix);
    // The cell's own priority while a pad drives the game, else TopRight.
    static TooltipPlacementPriority ResolvePlacementPriority(const Ref<UIItemCell>& cell);

    // ---- Items ----

    static void AddItemWidgets(Records& records, const Ref<ItemDef>& item, bool addHeader = true,
                               const std::string& headerPrefix = {}, bool hideStudyWidget = false,
                               bool hideCraftedAtWidget = false, const List<Ref<ItemDef>>& qualityVariants = {},
                               bool showUseHint = true);
    static void AddItemEffectWidgets(Records& records, const Ref<ItemDef>& item,
                                     const List<Ref<ItemDef>>& qualityVariants = {});
    static bool TryAddDescriptionWidget(Records& records, const std::string& id);
    static bool TryAddItemUseHintWidget(Records& records, const Ref<ItemDef>& item);
    static std::string GetItemUseHintLocId(const Ref<ItemDef>& item);
    static void TryAddPrMachineLoadDaysWidget(Records& records, const Ref<ItemDef>& item);
    static std::string FormatIntRange(int min, int max);
    static std::string FormatStyledIntRange(int min, int max);
    static std::string FormatOnUseResRange(const std::string& icon, int min, int max, bool isInsanity);
    // The cell's custom action when it has one, a craft's output, or the item with the cell's extra red line.
    static void ShowItemCell(const Ref<UIItemCell>& cell);
    static void ShowCraftOutputCell(const Ref<UIItemCell>& cell);
    // The item of a dialogue answer's icon, or its vendor order's item.
    static void ShowMultiAnswerIcon(const Ref<UIMultiAnswerIcon>& icon);
    // The ordered item, then the happiness it brings and whether it is urgent.
    static void ShowOrderWidget(const Ref<UIVendorOrderWidget>& card);

    // ---- Crafts ----

    static void ShowCraftInfo(const Ref<UIItemCell>& cell, const Ref<WgoData>& wgo, const Ref<CraftDef>& craft,
                              const List<Ref<NeedItemData>>& customNeeds = {},
                              const Ref<RectTransform>& customTarget = {},
                              const Ref<UICraftStatusInfoWidgetData>& statusInfo = {},
                              std::optional<TooltipPlacementPriority> placementPriority = {});
    static void ShowMixCraftInfo(const Ref<UIItemCell>& cell, const Ref<WgoData>& wgo, const Ref<CraftDef>& craft,
                                 const Ref<RectTransform>& customTarget = {});
    static void ShowAlchemyBoostInfo(const Ref<RectTransform>& target, const Ref<CraftDef>& boost);
    static void AddBoostCraftWidgets(Records& records, const Ref<CraftDef>& boost, const std::string& headerPrefix);
    static void TryAddRequiredExtensionWidget(Records& records, const Ref<CraftDef>& craft, const Ref<WgoData>& wgo);
    static void TryAddNeedItemsWidget(Records& records, const List<Ref<NeedItemData>>& needs);
    static void TryAddCraftNeedsWidgets(Records& records, const Ref<CraftDef>& craft);
    // The energy or insanity that one tick of the craft costs, with the tool's and the perks' shares.
    static void ShowCraftRequirementDescription(const Ref<Component>& row, const std::string& requirementId,
                                                const Ref<CraftDef>& craft, const List<Ref<PerkData>>& perks,
                                                const Ref<Item>& toolForWork);
    static void AddCraftRequirementWidgets(Records& records, const std::string& requirementId,
                                           const Ref<CraftDef>& craft, const List<Ref<PerkData>>& perks,
                                           const Ref<Item>& toolForWork);
    static void ShowExtensionInfo(const Ref<Component>& tile, const std::string& extensionId);
    static void ShowProgressTicksInfo(const Ref<Component>& masteryWidget, int masteryValue, int masteryLock,
                                      bool isStarCraft, const Ref<TalentDef>& talent);
    // What granted a craft tick at the start: a perk, an item or both.
    static void ShowProgressTickBonus(const Ref<ProgressCell>& cell, const Ref<PerkDef>& perkDef,
                                      const Ref<ItemDef>& itemDef);

    // ---- Perks, talents, linked entities, buttons ----

    static void AddPerkWidgets(Records& records, const Ref<PerkDef>& perk, bool addHeader = true,
                               const std::string& headerPrefix = {});
    // Nothing for a missing perk or target.
    static void ShowPerk(const Ref<PerkDef>& perk, const Ref<RectTransform>& target, Vector2 appearOffset);
    // Nothing for a missing widget or one without a perk.
    static void ShowPerkWidget(const Ref<PerkWidget>& widget);
    static void ShowGardenFertilizerSlot(const Ref<UIGardenBedSlot>& slot);
    static void AddTalentLevelUpWidgets(Records& records, const Ref<TalentLevelUpDef>& levelUp);
    static void ShowTalentLevelUpWidget(const Ref<TalentLevelUpWidget>& widget);
    static void ShowLinkedEntity(const Ref<LinkedEntityWidget>& chip);
    static void AddBuildingWidgets(Records& records, const Ref<BuildingDef>& building, bool addHeader,
                                   const std::string& headerPrefix);
    static void AddTownBuildingWidgets(Records& records, const Ref<TownBuildingDef>& townBuilding, bool addHeader);
    static void ShowExhumeButtonWidget(const Ref<MireButton>& button);
    // A line for each text id.
    static void ShowResurrectionPrepareButtonWidget(const Ref<MireButton>& button, const List<std::string>& reasonIds);

    // ---- Text styles, for the builders ----

    Ref<TextStyle> headerTextStyle;
    Ref<TextStyle> headerBoldTextStyle;
    Ref<TextStyle> descriptionTextStyle;
    Ref<TextStyle> prayDescriptionSelectedTextStyle;
    Ref<TextStyle> smallDescriptionTextStyle;
    Ref<TextStyle> selectedSmallDescriptionTextStyle;
    Ref<TextStyle> perkDescriptionTextStyle;
    Ref<TextStyle> greenEffectTextStyle;
    Ref<TextStyle> redEffectTextStyle;
    Ref<TextStyle> blackEffectTextStyle;
    Ref<TextStyle> headerBoldTextStyleNotEnough;
    Ref<TextStyle> headerBoldTextStyleGold;

private:
    REFLECTED(UITooltip);

    void OnFrame() override;

    void CalculateTargetOffsets(const Ref<RectTransform>& rect);
    void PlaceClearOfWhatItKeepsClear(Vector3 upperAnchor, Vector3 offsetToDownPosition);
    void MatchScaleOf(const Ref<RectTransform>& explained);
    void PlaceAt(Vector3 screenPosition, Vector3 downOffset, ForceCornerPosition forceCornerPosition);
    void FollowTarget();
    void DoAppearAnimation();
    void DoHideAnimation();
    void HideTooltip();
    void OnWindowStackChanged(Ref<MireWidgetBase> window);
    // A craft's output cell whose craft makes no item.
    static void ShowCraftWithoutItem(const Ref<UIItemCell>& cell, const Ref<CraftDefBase>& craft);

    // The parts of the target's window that the bubble keeps clear of, all but those that hold the target itself.
    void GatherKeptClearAreas(const Ref<RectTransform>& element);
    void GatherStackedKeyHints(const Ref<RectTransform>& element);
    void KeepClearOfKeyHintsIn(const Ref<UIObjectBubble>& stack, const Ref<RectTransform>& element);
    Rect ExplainedAndItsStack(const Ref<RectTransform>& element) const;
    // What a bubble moved on past the parts that give way still stands level with: the element, or its whole grid.
    Rect ExplainedOrItsGrid(const Rect& shown) const;
    // The safe area cut to the explained element's window; none outside a window or where the bubble has no room.
    std::optional<Rect> WindowBounds();
    bool TryPlaceClearWithin(const Rect& bounds, Vector3 upperAnchor, Vector3 offsetToDownPosition);
    // The same, clear also of the parts that give way; false where the window has no such place.
    bool TryPlaceClearOfPartsGivingWay(const Rect& bounds, Vector3 upperAnchor, Vector3 offsetToDownPosition);
    // By its element over as little of the parts that give way as it can; false where no such place lies clear of
    // the others.
    bool TryPlaceCoveringLeastOfPartsGivingWay(const Rect& bounds, Vector3 upperAnchor, Vector3 offsetToDownPosition,
                                               bool& tried);
    struct Candidate {
        Vector3 anchor;
        BubbleCornerDirection corner;
    };
    struct PlaceCovering {
        Candidate place;
        float covered;  // the area of the parts that give way under it
    };
    std::optional<PlaceCovering> LeastCoveringPlace(const Rect& bounds, Vector3 upperAnchor,
                                                    Vector3 offsetToDownPosition);
    List<Candidate> PlacesByTheExplained(Vector3 upperAnchor, Vector3 offsetToDownPosition, const Rect& bounds);
    float AreaCoveredOfPartsGivingWay(const Rect& candidate) const;
    // The same with the bubble's lines wrapped narrower, step by step; false, with its width as it was, where no
    // narrower bubble finds a clear place either.
    bool TryNarrowerWithin(const Rect& bounds, Vector3 upperAnchor, Vector3 offsetToDownPosition, bool& tried);
    // Which narrowings have been tried since the bubble was shown: a bubble that no narrowing fits stays as it is.
    struct NarrowingTried {
        bool inItsWindow = false;
        bool onTheScreen = false;
        bool coveringLeast = false;
        bool wider = false;
    };
    // In its window, else on the screen, clear of what it keeps clear; false where even the screen has no such place.
    bool TryPlaceClearOfAllItKeepsClear(Vector3 upperAnchor, Vector3 offsetToDownPosition, NarrowingTried& tried);
    // A window's bubble with no clear place at its width, wrapped narrower and placed anywhere on the screen.
    bool TryNarrowerOnScreen(Vector3 upperAnchor, Vector3 offsetToDownPosition, bool& tried);
    // A grid's cell with no clear place near it, its bubble moved on past the cells beside it, clear of them all.
    bool TryPastTheGridsOtherCells(Vector3 upperAnchor, Vector3 offsetToDownPosition);
    bool TryOverTheGridsOtherCells(const Rect& screen, Vector3 upperAnchor, Vector3 offsetToDownPosition);
    bool TryOverCellsAtThisWidth(const Rect& screen, Vector3 upperAnchor, Vector3 offsetToDownPosition);
    bool IsCellOfTheExplainedGrid(const Weak<RectTransform>& part) const;
    bool IsPlacedClearOnScreen();
    // The bubble moved off its first place, up or down along its element or past the parts it keeps clear, turns its
    // tail to the element: on the edge that faces it, slid along that edge to stand over it, or as near as the edge
    // allows. A tail that already points at it stays as it is.
    void PointTailAtExplained();
    void PutTailsBackInTheirCorners();
    BubbleCornerDirection CornerFacing(const Rect& element, const Rect& bubble) const;
    void PointTailAlongAnEdgeAt(const Rect& element, const Rect& bubble);
    void PointTailSidewaysAt(const Rect& element, const Rect& bubble);
    void ShowTailOf(BubbleCornerDirection corner);
    void NarrowTextsTo(float share);
    // Where every place by its element at its width lies over a part that gives way, such as a neighbour card's name,
    // its lines wrap longer step by step, and the shorter bubble takes a place by the element clear of them all;
    // false, with its width as it was, where none does.
    bool TryWiderClearOfPartsGivingWay(const Rect& bounds, Vector3 upperAnchor, Vector3 offsetToDownPosition,
                                       bool& tried);
    bool TryPlaceByTheExplainedClearOfAll(const Rect& bounds, Vector3 upperAnchor, Vector3 offsetToDownPosition);
    void WidenTextsTo(float share);
    bool IsWithinTheTailsReach(const Rect& candidate, const Rect& shown) const;
    // The best place the screen allows, clear of the window's parts where it can be.
    void PlaceOnScreen(Vector3 upperAnchor, Vector3 offsetToDownPosition);
    void PlaceOnScreenClearOfPartsGivingWay(Vector3 upperAnchor, Vector3 offsetToDownPosition);
    // Inside the safe area and over none of the window's parts kept clear.
    bool IsCandidateClear(const Rect& candidate, const Rect& bounds) const;
    // Which edge of the explained element the bubble beside it lines up with: it hangs from the top edge, or stands on
    // the bottom edge where there is no room below.
    enum class BesideEdge { Top, Bottom };
    // Puts the bubble beside the explained element, along that edge, on the first side where it lies clear; false,
    // leaving the bubble where it was, when neither side is.
    bool TryBesideExplained(const Rect& bounds, BesideEdge edge, BubbleCornerDirection preferred,
                            BubbleCornerDirection other);
    // Where the bubble on that corner lies clear beside the element, along the edge at that height; none where it
    // does not.
    std::optional<Vector3> ClearAnchorBeside(BubbleCornerDirection corner, const Rect& shown, float height,
                                             const Rect& bounds);
    // The anchor moved on sideways past the kept-clear parts the bubble would lie over, such as the arrow beside a
    // setup's output.
    Vector3 PastKeptClear(Vector3 anchor, BubbleCornerDirection corner, bool toTheRight, const Rect& shown);
    bool StandsByIt(const Rect& candidate, const Rect& shown) const;
    Vector3 SlidClearUpOrDown(Vector3 anchor, BubbleCornerDirection corner, const Rect& bounds);

    // The corner whose bubble lies clear inside the safe area, else the one that shows more of it.
    BubbleCornerDirection PickBestHorizontalCorner(Vector3 anchor, BubbleCornerDirection preferred,
                                                   BubbleCornerDirection other, const Rect& bounds);
    Rect GetCandidateRect(BubbleCornerDirection corner, Vector3 anchor);
    static bool IsCandidateInsideScreen(const Rect& candidate, const Rect& bounds);
    static float GetCandidateVisibleArea(const Rect& candidate, const Rect& bounds);

    static void ShowRecordsAt(Records records, const Ref<RectTransform>& target, Vector2 appearOffset = {},
                              std::optional<TooltipPlacementPriority> placementPriority = {});

    static inline Weak<UITooltip> instance;

    Weak<CanvasGroup> canvasGroup;
    Weak<Canvas> canvas;
    Weak<MireWidgetContainer> widgetContainer;
    Vector2 offsetAdd;                 // reference pixels
    Vector2 alternativeDownOffsetAdd;  // reference pixels
    Ref<Sequence> activeTweenSequence;
    Weak<RectTransform> target;
    Vector2 offset;                 // from the target's position to the upper anchor
    Vector2 alternativeDownOffset;  // from the upper anchor to the lower one
    Vector2 appearOffset;
    TooltipPlacementPriority placementPriority{};
    std::array<Vector3, 4> targetWorldCorners{};
    std::array<Vector3, 4> bubbleWorldCorners{};
    List<Vector2> tailHomes;              // each corner's own place on the bubble, before a tail is slid along its edge
    List<Weak<RectTransform>> keptClear;  // of the followed element's window
    List<Weak<RectTransform>> givingWay;  // kept clear of only where the window has room for it
    List<Weak<RectTransform>> givingWayOffTheScreen;  // kept clear of, and covered only where the screen has no room
    Weak<RectTransform> explained;                    // the element whose window's parts are kept clear
    Weak<RectTransform> explainedWindowPart;          // the frame or panel of its window that holds it
    Weak<RectTransform> explainedGrid;                // the grid whose other cells its bubble keeps off
    bool isNarrowed = false;                          // its lines wrap narrower than they were made, to fit its window
    bool isWidened = false;                           // its lines run longer than made, to leave names clear
    float overCellsShare = 1;                         // how much longer its lines run, lying over a grid's cells
    NarrowingTried triedNarrower;                     // clear of all it keeps clear
    NarrowingTried triedNarrowerOverCovered;          // placed over the parts that give way off the screen
    bool movesAlongItsSide = false;                   // placed beside its element off its window, it may slide along it
    bool passesOnlyPartsGivingWay = false;            // beside its element, it moves on past those, and stops at others
    bool keepsWithinHalfACell = true;                 // a grid's cell's bubble, moved on, stays within half a cell
    bool explainedInAWorldStack = false;  // the areas kept clear are key hints stacked with it over a world thing
};

}  // namespace hollowmere
