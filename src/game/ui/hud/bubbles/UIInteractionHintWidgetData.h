#pragma once

#include "game/ui/framework/windows/MireWidget.h"
#include "game/world/interactions/InteractionInfo.h"

namespace hollowmere {

// One line of the hints of a world object: a key, an icon and a text.
class UIInteractionHintRowWidgetData : public MireWidgetDataBase {
public:
    InteractionInfo info;

    void Construct(InteractionInfo interactionInfo) { info = std::move(interactionInfo); }

private:
    REFLECTED(UIInteractionHintRowWidgetData);
};

// The hints of the object that the player stands at.
class UIInteractionHintWidgetData : public MireWidgetDataBase {
public:
    List<Ref<UIInteractionHintRowWidgetData>> rows;

    void Construct(List<Ref<UIInteractionHintRowWidgetData>> hintRows) { rows = std::move(hintRows); }

private:
    REFLECTED(UIInteractionHintWidgetData);
};

}  // namespace hollowmere
