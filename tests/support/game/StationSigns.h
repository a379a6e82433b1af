#pragma once

#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "game/crafting/CraftComponent.h"
#include "game/rendering/EasySpritesCollection.h"
#include "game/ui/hud/UIObjectBubbleManager.h"
#include "game/ui/hud/bubbles/IBubbleDrawable.h"
#include "game/ui/hud/bubbles/StationSignText.h"
#include "game/ui/hud/bubbles/UICraftHintWidget.h"
#include "game/ui/hud/bubbles/UIObjectBubble.h"
#include "game/ui/windows/inventory/UIItemCell.h"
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

// A craft's sign whose words name the goods it lacks shows the first of them: that good's own picture, not the
// crossed-out sack that stands for any goods. Answers whether the station's sign waits for goods at all.
inline bool ExpectTheSignShowsTheGoodItNames(const Ref<Wgo>& station) {
    const Ref<CraftComponent> craft = station->Data()->CraftComponentIfMade();
    if (!StationSignText::WaitsForGoods(craft)) return false;
    const StationSignText::LackingGood good = StationSignText::LackingGoodsOfCraft(craft).First();
    const Ref<UIObjectBubble> bubble = DisplayedBubbleOf(station);
    const Ref<UICraftHintWidget> sign = bubble ? bubble->GetComponentInChildren<UICraftHintWidget>() : nullptr;
    const Ref<UIItemCell> cell = sign ? sign->GetComponentInChildren<UIItemCell>() : nullptr;
    if (!cell) {
        ADD_FAILURE() << station->Data()->id << " waits for " << good.itemId << " and shows no sign";
        return true;
    }
    const Ref<Sprite> expected = EasySpritesCollection::Instance()->GetSprite(good.iconId);
    EXPECT_TRUE(expected) << good.itemId << " has a picture";
    EXPECT_EQ(cell->Icon()->ShownSprite(), expected)
        << station->Data()->id << "'s sign waits for " << good.itemId << " but shows another picture";
    const Ref<Sprite> anyGoods = EasySpritesCollection::Instance()->GetSprite("craft_status_not_enough_items");
    EXPECT_NE(cell->StatusIcon()->ShownSprite(), anyGoods) << station->Data()->id << ": the sack hides the good";
    return true;
}

}  // namespace hollowmere
