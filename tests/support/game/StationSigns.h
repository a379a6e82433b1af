#pragma once

#include "engine/ui/text/TextLabel.h"
#include "game/ui/hud/UIObjectBubbleManager.h"
#include "game/ui/hud/bubbles/IBubbleDrawable.h"
#include "game/ui/hud/bubbles/UIObjectBubble.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

// A sign shown over a station: its widget and the words of its record.
struct ShownSign {
    Ref<MireWidgetBase> widget;
    std::string text;
};

inline Ref<UIObjectBubble> DisplayedBubbleOf(const Ref<Wgo>& station) {
    Ref<UIObjectBubble> bubble;
    UIObjectBubbleManager::Instance()->TryGetDisplayedBubble(station->Data()->UniqueId(), bubble);
    return bubble;
}

inline List<ShownSign> SignsOver(const Ref<Wgo>& station) {
    List<ShownSign> signs;
    const Ref<UIObjectBubble> bubble = DisplayedBubbleOf(station);
    if (!bubble) return signs;
    for (int index = 0; index < bubble->displayedWidgets.Count() && index < bubble->dataList.Count(); ++index) {
        const Ref<MireWidgetBase> widget = bubble->displayedWidgets[index];
        const Ref<IStationSignData> record = As<IStationSignData>(bubble->dataList[index]);
        if (!widget || !record || !widget->GetSceneObject()->IsActiveInHierarchy()) continue;
        signs.Add({widget, record->WhatItWaitsFor()});
    }
    return signs;
}

// Whether a label in view under the root holds the text.
inline bool ShowsIn(const Ref<Component>& root, const std::string& text) {
    return root && root->GetComponentsInChildren<TextLabel>().Any([&](const Ref<TextLabel>& label) {
        return label->GetSceneObject()->IsActiveInHierarchy() && label->Text().find(text) != std::string::npos;
    });
}

}  // namespace hollowmere
