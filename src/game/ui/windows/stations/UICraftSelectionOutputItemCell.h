#pragma once

#include "engine/ui/UIBehaviour.h"
#include "game/Prelude.h"

namespace engine {
class TextLabel;
}  // namespace engine

namespace hollowmere {

class OutputPreview;
class UIItemCell;

// The output of the craft being set up, with how many of it the station has queued.
class UICraftSelectionOutputItemCell : public UIBehaviour {
public:
    void Draw(const Ref<OutputPreview>& preview, int queueCount);
    void UpdateQueueCount(int count);
    Ref<UIItemCell> GetUIItemCell() const { return itemCell; }

private:
    REFLECTED(UICraftSelectionOutputItemCell);

    Weak<UIItemCell> itemCell;
    Weak<TextLabel> queueCount;
};

}  // namespace hollowmere
