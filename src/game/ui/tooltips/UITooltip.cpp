#include "game/ui/tooltips/UITooltip.h"

#include "engine/animation/Tween.h"
#include "engine/animation/Tweens.h"
#include "engine/core/text/Strings.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/RectTransform.h"

namespace hollowmere {

REFLECT(UITooltip, Behaviour) { FIELD(canvasGroup); }

void UITooltip::Hide() {
    if (instance) instance->DoHideAnimation();
}

void UITooltip::HideImmediately() {
    if (instance) instance->HideTooltip();
}

bool UITooltip::IsTooltipShowingAtTarget(const Ref<RectTransform>& target) {
    return instance && instance->GetSceneObject()->IsActiveInHierarchy() && target && instance->target == target;
}

void UITooltip::DoHideAnimation() {
    Tweens::Kill(activeTweenSequence);
    activeTweenSequence = Tweens::NewSequence();
    if (canvasGroup) activeTweenSequence->Join(Tweens::Fade(Ref<CanvasGroup>(canvasGroup), 0, 0));
    activeTweenSequence->AppendCallback({this, &UITooltip::HideTooltip});
}

void UITooltip::HideTooltip() {
    GetSceneObject()->SetActive(false);
    target = nullptr;
}

bool UITooltip::TrySplitHeaderAndBody(const std::string& text, std::string& header, std::string& body) {
    header.clear();
    body = text;
    if (text.empty()) return false;
    const size_t windowsBreak = text.find("\r\n\r\n");
    const size_t plainBreak = text.find("\n\n");
    const size_t split = std::min(windowsBreak, plainBreak);
    if (split == std::string::npos || split == 0) return false;

    const size_t separatorLength = split == plainBreak ? 2 : 4;
    header = Strings::Trim(text.substr(0, split));
    if (header.empty()) return false;
    body = Strings::Trim(text.substr(split + separatorLength));
    return true;
}

std::string UITooltip::TryConstructHeaderWithPrefix(const std::string& text, const std::string& prefix) {
    return prefix.empty() ? text : prefix + ": " + text;
}

}  // namespace hollowmere
