/*
 * Tells the player that the content has faults, listing the first of them, the place of the log
 * and a button that asks the game to quit. Show puts a copy of the template under the interface
 * root and has Fill write the labels once. The faults are read from ContentProblems at that
 * moment, so one recorded later appears only if Fill runs again.
 */
#include "game/ui/windows/menus/UIContentErrorScreen.h"

#include "engine/assets/Assets.h"
#include "engine/assets/ContentProblems.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/TextLabel.h"
#include "game/gameflow/GameShutdown.h"
#include "game/localization/MireLocBase.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/windows/GUIElements.h"

namespace hollowmere {

REFLECT(UIContentErrorScreen, Behaviour) {
    FIELD(problemsLabel);
    FIELD(logLabel);
    FIELD(quitButton);
}

// The number of faults is logged before anything is loaded, so the log has it even when the screen
// cannot be built. In that case the result is an empty Ref, which a caller must check before using
// it.
Ref<UIContentErrorScreen> UIContentErrorScreen::Show() {
    Log::Error("The content has {0} faults; the first are shown instead of the menu", ContentProblems::Count());
    const Ref<SceneObject> screenTemplate = Assets::Load<SceneObject>(TEMPLATE_ADDRESS);
    const Ref<GUIElements> interfaceRoot = GUIElements::Instance();
    if (!screenTemplate || !interfaceRoot) {
        Log::Error("The content error screen cannot be shown: its template or the interface is missing");
        return {};
    }
    const Ref<SceneObject> screen = Instantiate(screenTemplate, interfaceRoot->Root());
    screen->GetTransform()->SetAsLastSibling();
    const Ref<UIContentErrorScreen> shown = screen->GetComponent<UIContentErrorScreen>();
    shown->Fill();
    return shown;
}

void UIContentErrorScreen::OnCreate() {
    if (quitButton) quitButton->onClick.Add(this, &UIContentErrorScreen::OnQuitPressed);
}

void UIContentErrorScreen::Fill() {
    if (problemsLabel) problemsLabel->SetText(ProblemsText());
    const std::string logFile = Log::FilePath();
    if (logLabel) {
        // An empty path means there is no log file to name, so a localized text takes the place of
        // %1.
        const std::string where = logFile.empty() ? MireLocBase::L("content_error_no_log") : logFile;
        logLabel->SetText(Strings::Replace(MireLocBase::L("content_error_log"), "%1", where));
    }
}

// The folder of the content is left out: the player needs the part below it.
std::string UIContentErrorScreen::ProblemsText() {
    // The slash is cut along with the folder: with a folder named data, data/items.yaml becomes
    // items.yaml and not /items.yaml.
    const std::string folder = Assets::ContentFolder() + "/";
    List<std::string> lines;
    for (const std::string& problem : ContentProblems::First()) {
        if (lines.Count() == SHOWN_PROBLEMS) break;
        lines.Add(Strings::Replace(problem, folder, ""));
    }
    // Taken before the closing line is added, so that line is not counted as a fault. Of 9 faults
    // with 6 listed, 3 are untold; when every fault is listed the difference is 0 and no line
    // follows.
    const int untold = ContentProblems::Count() - lines.Count();
    if (untold > 0) lines.Add(Strings::Replace(MireLocBase::L("content_error_more"), "%1", std::to_string(untold)));
    return Strings::Join("\n", lines);
}

void UIContentErrorScreen::OnQuitPressed() { GameShutdown::RequestQuit(); }

}  // namespace hollowmere
