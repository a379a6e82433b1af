#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace MirelightTechnology {
class MireWidgetDataBase;
}

namespace hollowmere {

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
        HideWidgetOfType(wgo, TypeOf<T>());
    }
    static void HideWidgetOfType(const Ref<Wgo>& wgo, const TypeInfo& widgetDataType);

private:
    REFLECTED(WgoBubbleDisplayHandler);
};

}  // namespace hollowmere
