#include "support/game/WindowParts.h"

#include "engine/scene/Transform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/tooltips/UITooltip.h"
#include "game/ui/tooltips/widgets/UITooltipTextWidget.h"

namespace hollowmere {

List<Ref<RectTransform>> TitleBarAndTabsOf(const Ref<SceneObject>& window) {
    List<Ref<RectTransform>> parts;
    if (const Ref<Transform> titleBar = window->GetTransform()->Find("Frame/Header"))
        parts.Add(RectTransform::Of(titleBar->GetSceneObject()));
    for (const char* path : {"Frame/TabsRow", "Frame/Content/TabsRow"}) {
        const Ref<Transform> row = window->GetTransform()->Find(path);
        if (!row) continue;
        for (const Ref<MireButton>& tab : row->GetComponentsInChildren<MireButton>())
            parts.Add(RectTransform::Of(tab->GetSceneObject()));
    }
    return parts;
}

float GapBetween(const Rect& one, const Rect& other) {
    const float across = Math::Max(0.0f, Math::Max(one.XMin() - other.XMax(), other.XMin() - one.XMax()));
    const float upDown = Math::Max(0.0f, Math::Max(one.YMin() - other.YMax(), other.YMin() - one.YMax()));
    return Math::Sqrt(across * across + upDown * upDown);
}

Rect ShownTooltip() { return UITooltip::Instance()->GetRectTransform()->WorldRect(); }

List<std::string> ShownTooltipTexts() {
    List<std::string> texts;
    const Ref<UITooltip> tooltip = UITooltip::Instance();
    if (!tooltip || !tooltip->GetSceneObject()->IsActiveInHierarchy()) return texts;
    for (const Ref<TextLabel>& label : tooltip->GetSceneObject()->GetComponentsInChildren<TextLabel>())
        texts.Add(label->Text());
    return texts;
}

List<std::string> ShownTooltipLines() {
    List<std::string> lines;
    const Ref<UITooltip> tooltip = UITooltip::Instance();
    if (!tooltip || !tooltip->GetSceneObject()->IsActiveInHierarchy()) return lines;
    for (const Ref<UITooltipTextWidget>& line :
         tooltip->GetSceneObject()->GetComponentsInChildren<UITooltipTextWidget>())
        lines.Add(line->GetComponent<TextLabel>()->Text());
    return lines;
}

bool TooltipSays(const std::string& text) {
    return ShownTooltipTexts().Any([&](const std::string& line) { return line.find(text) != std::string::npos; });
}

}  // namespace hollowmere
