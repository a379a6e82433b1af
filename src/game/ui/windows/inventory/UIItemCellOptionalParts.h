#pragma once

#include <array>

#include "game/Prelude.h"

namespace engine {
class Component;
class SceneObject;
class Transform;
}  // namespace engine

namespace hollowmere {

class UIItemCell;

// The rarely shown parts of a pooled item cell (star, status, both selection frames, the not-usable mark, the
// placeholder text and the price). A cell gives them to the shared bank when its pool makes it, and takes one back
// only while it shows it.
class UIItemCellOptionalParts {
public:
    // In the order of the layout key.
    enum class Kind { Star, Status, Selection, SelectionNonInteractable, NonInteractable, Placeholder, Price };

    explicit UIItemCellOptionalParts(UIItemCell& cell) : cell(cell) {}

    // Once per pooled cell: strips the parts that may go to the bank.
    void PreparePooledOptionalParts();
    // Gives the parts taken from the bank back to it.
    void ReleaseToBank();

    // Takes the part back from the bank when it was stripped; false when the cell has none.
    bool EnsurePart(Kind kind);
    // Showing a part takes it back from the bank; hiding one never does.
    void SetPartShown(Kind kind, bool shown);
    bool IsPartShown(Kind kind) const;
    bool IsRemoved(Kind kind) const { return records[static_cast<int>(kind)].removed; }

private:
    static constexpr int OPTIONAL_PART_COUNT = 7;
    // Where a stripped part lived, so that an instance from the bank goes back to the same place.
    struct OptionalPart {
        Weak<Transform> parent;
        int siblingIndex = 0;
        bool removed = false;
    };

    Ref<Component> PartComponent(Kind kind) const;
    void SetPartComponent(Kind kind, const Ref<SceneObject>& object);
    int SpawnSiblingIndex(Kind kind) const;
    bool StaysInCell(Kind kind) const;
    std::string BuildOptionalLayoutKey() const;

    UIItemCell& cell;
    bool optionalPartsPrepared = false;
    std::string optionalLayoutKey;
    std::array<OptionalPart, OPTIONAL_PART_COUNT> records;
};

}  // namespace hollowmere
