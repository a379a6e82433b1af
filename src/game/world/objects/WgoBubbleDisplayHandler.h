#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

class MireWidgetDataBase;
class Wgo;

// Asks the bubble manager to show or hide the bubble of a world object.
class WgoBubbleDisplayHandler : public Behaviour {
public:
    // Nothing for a despawning view. Repeated requests before the manager's next update collapse into one.
    static void Display(const Ref<Wgo>& wgo);
    static void Hide(const Ref<Wgo>& wgo);
    static void HideWidget(const Ref<Wgo>& wgo, const Ref<MireWidgetDataBase>& widgetData);
    template <class T>
    static void HideWidget(const Ref<Wgo>& wgo) {
        HideWidgetsOfType(wgo, [](const Ref<MireWidgetDataBase>& widget) { return Is<T>(widget); });
    }

private:
    REFLECTED(WgoBubbleDisplayHandler);
    static void HideWidgetsOfType(const Ref<Wgo>& wgo, std::function<bool(const Ref<MireWidgetDataBase>&)> isOfType);
};

}  // namespace hollowmere
