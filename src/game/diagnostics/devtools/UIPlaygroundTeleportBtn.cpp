/*
 * Sets up one teleport entry: shows its button, adds the click callback and moves a task id found
 * in the name to the front of the label.
 */
#include "game/diagnostics/devtools/UIPlaygroundTeleportBtn.h"

#include "engine/core/text/Regex.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/text/TextLabel.h"
#include "game/ui/framework/controls/MireButton.h"

namespace hollowmere {

REFLECT(UIPlaygroundTeleportBtn, Behaviour) {
    FIELD(label);
    FIELD(button);
}

void UIPlaygroundTeleportBtn::Init(const std::string& name, Callback<> callback) {
    if (button) {
        button->GetSceneObject()->SetActive(true);
        button->onClick.Add(std::move(callback));
    }
    // The 2 is optional, so HM-7 matches as well as HM2-123.
    static const Regex TASK_ID("HM2?-\\d+");
    const RegexMatch match = TASK_ID.Match(name);
    std::string shown = name;
    if (match) {
        taskId = match.Value();
        // Joins the text on both sides of the id: "Cave HM2-5 east" leaves "Cave  east", with both
        // spaces.
        const std::string rest = name.substr(0, match.Index()) + name.substr(match.Index() + match.Length());
        shown = taskId + "<color=#808080>" + rest + "</color>";
    }
    if (label) label->SetText(shown);
}

}  // namespace hollowmere
