/*
 * Builds a frame-by-frame record of a launch and writes it as tab-separated text. The constructor
 * takes the output path from the environment, and without one both recording and writing return at
 * once. Each NoteFrameEnded closes the stretch since the previous call, names its phase from what
 * the scenes and windows hold at that moment, and keeps the running totals that the next row
 * subtracts. WriteIfAsked belongs after the last frame, as it writes only the rows gathered so
 * far.
 */
#include "LaunchTimeline.h"

#include <cstdlib>
#include <fstream>

#include "engine/render/DrawStateWarmUp.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/gameflow/MainGame.h"
#include "game/gameflow/startup/ConsolesManager.h"
#include "game/gameflow/startup/MirePreloader.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/hud/UILoadingOverlay.h"
#include "game/ui/hud/UIPreloadOverlay.h"
#include "game/ui/windows/menus/UIMainMenuWindow.h"

namespace hollowmere {
namespace {

// Passed to getenv through data(), which needs a terminated string: a literal has one, a view cut
// from a longer text might not.
constexpr std::string_view FILE_VARIABLE = "HOLLOWMERE_LAUNCH_TIMELINE";

// The logo's steps by the authored times, which it keeps within a frame.
std::string LogoStep(const Ref<MirePreloader>& preloader) {
    const double shown = Time::UnscaledTimeAsDouble();
    return shown < preloader->AuthoredSeconds() ? Format("logo {0:F2}", shown) : "logo done";
}

std::string OverlayStep(const Ref<UIPreloadOverlay>& overlay) {
    switch (overlay->Phase()) {
        case StartupProgressPhase::Inactive: return "overlay off";
        case StartupProgressPhase::FadeIn: return "overlay fade in";
        // Closing covers two looks, told apart by the group's alpha: 0.4 gives the fade out, while
        // a full 1, or no CanvasGroup at all, gives the glide.
        case StartupProgressPhase::Closing: {
            const Ref<CanvasGroup> group = overlay->GetSceneObject()->GetComponent<CanvasGroup>();
            return group && group->Alpha() < 1 ? "overlay fade out" : "overlay glide";
        }
        default: return "loading";
    }
}

// The first match wins, so the order decides when several are on screen: an active overlay comes
// before the logo, and the menu is looked at only when no loading screen is shown.
std::string CurrentPhase() {
    const Ref<ConsolesManager> startup = Scenes::FindComponent<ConsolesManager>();
    const Ref<MirePreloader> preloader = Scenes::FindComponent<MirePreloader>();
    const Ref<UIPreloadOverlay> overlay = startup ? startup->PreloadOverlay() : nullptr;
    if (overlay && overlay->Phase() != StartupProgressPhase::Inactive) return OverlayStep(overlay);
    if (preloader && preloader->GetSceneObject()->IsActiveInHierarchy()) return LogoStep(preloader);
    if (Scenes::Find(MainGame::LOGO_SCENE)) return "clearing logos";
    if (MireUI::Has<UILoadingOverlay>() && MireUI::Get<UILoadingOverlay>()->IsShown()) {
        return MireUI::Get<UILoadingOverlay>()->FadeInSecondsLeft() ? "loading fade in" : "game loading";
    }
    const Ref<UIMainMenuWindow> menu = Scenes::FindComponent<UIMainMenuWindow>();
    if (menu && menu->IsIntroRunning()) return "menu intro";
    return menu && menu->IsShown() ? "menu" : "no menu";
}

}  // namespace

LaunchTimeline::LaunchTimeline(Clock::time_point launch) : launch(launch), path(AskedPath()) {}

std::string LaunchTimeline::AskedPath() {
    const char* asked = std::getenv(FILE_VARIABLE.data());
    return asked ? asked : "";
}

double LaunchTimeline::SecondsSinceLaunch() const {
    return std::chrono::duration<double>(Clock::now() - launch).count();
}

void LaunchTimeline::NoteFrameEnded() {
    // Telling the phase searches the scenes, which in a big world costs a frame a good part of its time.
    if (path.empty()) return;
    const double now = SecondsSinceLaunch();
    const DrawStates::FirstDraws firstDraws = DrawStates::CountedFirstDraws();
    const DrawStateWarmUp::Slice slice = DrawStateWarmUp::LastSlice();
    // A row holds the difference between two totals. After 40 draws, a reset that leaves the total
    // at 3 would give -37; from a base of 0 the row gets 3.
    if (firstDraws.count < firstDrawsSoFar) {  // the counts were reset
        firstDrawsSoFar = 0;
        firstDrawSecondsSoFar = 0;
    }
    rows.push_back({.startSeconds = frameStart,
                    .lengthSeconds = now - frameStart,
                    .phase = CurrentPhase(),
                    .warmUpStates = slice.states,
                    .warmUpSeconds = slice.seconds,
                    .firstDraws = firstDraws.count - firstDrawsSoFar,
                    .firstDrawSeconds = firstDraws.seconds - firstDrawSecondsSoFar,
                    .warmUpLeft = DrawStateWarmUp::Remaining(),
                    .dueInSeconds = DrawStateWarmUp::Deadline() - Time::UnscaledTimeAsDouble()});
    // The next row starts where this one ended, so no time is lost between them: calls at 0.120 s
    // and 0.137 s give rows 0 to 0.120 and 0.120 to 0.137.
    frameStart = now;
    firstDrawsSoFar = firstDraws.count;
    firstDrawSecondsSoFar = firstDraws.seconds;
}

void LaunchTimeline::WriteIfAsked() const {
    if (path.empty()) return;
    // Opening truncates, so a second launch that writes to the same path replaces the first one's
    // rows.
    std::ofstream file(path);
    file << "start_ms\tlength_ms\tphase\twarm_up_states\twarm_up_ms\tfirst_draws\tfirst_draw_ms\twarm_up_left\tdue_in_"
            "ms\n";
    for (const Row& row : rows) {
        file << Format("{0:F1}\t{1:F1}\t{2}\t{3}\t{4:F1}\t{5}\t{6:F1}\t{7}\t{8:F1}\n", row.startSeconds * 1000,
                       row.lengthSeconds * 1000, row.phase, row.warmUpStates, row.warmUpSeconds * 1000, row.firstDraws,
                       row.firstDrawSeconds * 1000, row.warmUpLeft, row.dueInSeconds * 1000);
    }
}

}  // namespace hollowmere
