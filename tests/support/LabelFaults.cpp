/*
 * Finds UI labels that show their text badly. FaultsOfShownLabels walks the labels under the root
 * canvases and asks FaultOf about each one that has text and a visible colour. FaultOf returns the
 * first fault it meets as words, so an empty string means the label is fine.
 */
#include "support/LabelFaults.h"

#include <ostream>
#include <regex>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextLabel.h"

namespace engine {
namespace {

constexpr float SLACK = 1.5f;  // units of rounding between a layout and its glyphs

// The whole text has to match: "menu_start" counts as a key, while "Start" and "ok" do not, having
// a capital or no underscore.
bool LooksLikeTextKey(const std::string& text) {
    static const std::regex key("[a-z][a-z0-9]*(_[a-z0-9]+)+");
    return std::regex_match(text, key);
}

}  // namespace

bool operator==(const LabelFault& a, const LabelFault& b) { return a.path == b.path && a.fault == b.fault; }

void PrintTo(const LabelFault& fault, std::ostream* out) {
    *out << fault.path << " [" << fault.text << "]: " << fault.fault;
}

std::string FaultOf(const Ref<TextLabel>& label) {
    if (LooksLikeTextKey(label->Text())) return "a text key";
    if (label->CurrentLayout().IsTruncated()) return "cut short";
    const Vector2 room = RectTransform::Of(label->GetSceneObject())->Size();
    const Vector2 text = label->RenderedSize();
    if (room.x <= 0 || room.y <= 0) return {};  // sized by its text
    // A room 100 wide takes text up to 101.5 wide before it is a fault.
    if (text.x > room.x + SLACK) return Format("{0} wide in {1}", text.x, room.x);
    if (text.y > room.y + SLACK) return Format("{0} high in {1}", text.y, room.y);
    return {};
}

std::vector<LabelFault> FaultsOfShownLabels() {
    // The sizes read below come from the layout, so it is brought up to date first.
    Canvas::ForceUpdateCanvases();
    std::vector<LabelFault> faults;
    for (const Ref<Canvas>& canvas : Canvas::RootCanvases()) {
        for (const Ref<TextLabel>& label : canvas->GetComponentsInChildren<TextLabel>()) {
            if (label->Text().empty() || label->GetColor().a <= 0) continue;
            const std::string fault = FaultOf(label);
            if (!fault.empty()) faults.push_back({label->GetSceneObject()->Path(), label->Text(), fault});
        }
    }
    return faults;
}

}  // namespace engine
