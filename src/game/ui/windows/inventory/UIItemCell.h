#pragma once

#include "engine/ui/UIBehaviour.h"
#include "game/Prelude.h"

namespace engine {
class Sprite;
}

namespace hollowmere {

class Item;
class OutputPreview;
enum class CraftStatus;
enum class ItemType;

// The state of a cell or of a whole grid.
enum class ItemRelatedWidgetState { Default, Disabled, Inactive, Selected, NotSet };

// The one item slot of the interface.
class UIItemCell : public UIBehaviour {
public:
    // A press on the cell.
    Event<Ref<UIItemCell>> OnItemCellPress;

    void PreparePooledOptionalParts();
    void Draw(Ref<Item> item, bool isNeedItem = false, int hasItemCount = -1, bool isCraftResult = false,
              int multiplier = 1, bool drawAsNonInteractable = false, int price = 0, bool drawCounter = true,
              bool forceNonEmpty = false, bool forceDrawCounter = false,
              ItemRelatedWidgetState customState = ItemRelatedWidgetState::NotSet, bool noSelectionFrames = false);
    void DrawEmpty(bool drawAsNonInteractable = false, bool resetWidgetState = true, bool noSelectionFrames = false);
    // A quality of -1 keeps the preview's own.
    void DrawCraftOutput(const Ref<OutputPreview>& preview, int customQuality, CraftStatus craftStatus,
                         ItemType requiredToolType, int multiplier = 1,
                         ItemRelatedWidgetState customState = ItemRelatedWidgetState::NotSet,
                         bool noSelectionFrames = false);
    // Hidden for a status that needs no picture.
    void UpdateStatusIcon(CraftStatus craftStatus, ItemType itemType);
    void UpdateStatusIcon(const Ref<Sprite>& sprite, std::optional<Vector2> anchoredPosition = std::nullopt);
    bool IsStatusIconShown() const;
    // The star of a quality; none below 0.
    void UpdateQualityIcon(int quality);
    void SetNativeSizeForIcon();
    void SetWidgetState(ItemRelatedWidgetState state);
    // Forgets every press and tooltip action.
    void ClearCallbacks();
    Ref<Item> DisplayingItem() const { return displayingItem; }

private:
    REFLECTED(UIItemCell);

    Ref<Item> displayingItem;
};

}  // namespace hollowmere
