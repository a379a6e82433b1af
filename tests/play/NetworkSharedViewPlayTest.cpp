/*
 * Checks that two players in one game see each other's keeper and the same weather, each test
 * being split into a host's half and a guest's half in a second process. The guest sends what it
 * sees as lines that begin with a fixed word and a space, such as "tint " or "weather ", and the
 * host reads the rest of the line with GuestReportedValue. The host ends each pair with "seen",
 * and the guest stays in the game until it hears it. The words have to match on both sides.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/text/WorldText.h"
#include "game/environment/WeatherSystem.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerAnimation.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerPhysicalBody.h"
#include "game/player/PlayerView.h"
#include "support/game/TwoMachinePlayTest.h"

namespace hollowmere {
namespace {

// These have to match the suite and test names below, since the guest's process is started by
// them.
constexpr const char* GUEST_WHO_LOOKS = "NetworkSharedViewPlayTest.GuestWhoLooksAtTheHost";
constexpr const char* GUEST_UNDER_THE_SKY = "NetworkSharedViewPlayTest.GuestUnderTheHostsSky";

class NetworkSharedViewPlayTest : public TwoMachinePlayTest {
protected:
    // Gives null without a body. OtherTint and OtherName use the result unchecked, so a test waits
    // for RemoteBody() before it calls them.
    static Ref<PlayerView> ViewOf(const Ref<PlayerPhysicalBody>& body) {
        return body ? body->GetComponent<PlayerController>()->View() : nullptr;
    }

    // The colour of a keeper's body parts, in one line; "mixed" where they differ.
    static std::string TintOf(const Ref<PlayerView>& view) {
        std::string tint;
        for (const Ref<SpriteRenderer>& part : view->GetPlayerAnimation()->PartRenderers()) {
            const std::string colour = part->color.ToString();
            // Compares each part with the one before: white, white, red ends as "mixed" at the
            // third part.
            if (!tint.empty() && tint != colour) return "mixed";
            tint = colour;
        }
        return tint;
    }

    // Own and other depend on the process: on the host the other is the guest's keeper, on the
    // guest it is the host's.
    static std::string OwnTint() { return TintOf(MainGame::GetPlayerController()->View()); }
    static std::string OtherTint() { return TintOf(ViewOf(RemoteBody())); }
    static std::string OtherName() { return ViewOf(RemoteBody())->ShownPlayerName(); }
    static std::string Weather() { return WeatherSystem::Instance()->CurrentStateName(); }
};

// Each player sees the other's keeper under the name the lobby gave him, in a colour of his own, and his own keeper
// as he dressed him.
TEST_F(NetworkSharedViewPlayTest, EachSideSeesTheOtherKeeperNamedAndTinted) {
    HostAndStart(GUEST_WHO_LOOKS);
    WaitFor([] { return RemoteBody() != nullptr; }, "the guest's keeper");
    EXPECT_EQ(OtherName(), "Guest 1");
    EXPECT_EQ(OwnTint(), Color::WHITE.ToString());
    EXPECT_THAT(OtherTint(), testing::Not(testing::AnyOf(OwnTint(), "mixed")));
    EXPECT_EQ(ViewOf(RemoteBody())->GetComponentInChildren<WorldText>()->GetColor().ToString(), OtherTint())
        << "the name is written in its keeper's colour";

    // The guest sends its tint last, so once it is here the name and the guest's own colour have
    // arrived too.
    WaitFor([&] { return !GuestReportedValue("tint ").empty(); }, "the guest's look at the host");
    EXPECT_EQ(GuestReportedValue("name "), "Host");
    EXPECT_EQ(GuestReportedValue("own "), Color::WHITE.ToString());
    // OtherTint() is the guest's colour as the host sees it, so the two keepers may not share one
    // tint either.
    EXPECT_THAT(GuestReportedValue("tint "),
                testing::Not(testing::AnyOf(Color::WHITE.ToString(), "mixed", OtherTint())))
        << "the host's keeper and the guest's have tints of their own";
    Screenshot("net_host_sees_guest_named");
    // Sent after the screenshot, which needs the guest's keeper still in the scene.
    TellGuest("seen");
    EXPECT_TRUE(GuestEndedWell()) << GuestOutput();
}

TEST_F(NetworkSharedViewPlayTest, GuestWhoLooksAtTheHost) {
    if (!IsGuestProcess()) GTEST_SKIP() << "Runs only as the guest of EachSideSeesTheOtherKeeperNamedAndTinted";
    alarm(600);
    OpenFromMenu("Column/JoinGame", PortToJoin(), "");
    WaitForGameStart();
    // The body alone is not enough: the walk that follows needs the guest to have control of its
    // keeper.
    WaitFor([] { return RemoteBody() != nullptr && HasControl(); }, "the host's keeper");
    Walk(Vector2::RIGHT);
    Screenshot("net_guest_sees_host_named");
    Report("name " + OtherName());
    Report("own " + OwnTint());
    // Has to stay the last of the three reports, because the host waits for this one alone.
    Report("tint " + OtherTint());
    WaitFor([] { return HostTold("seen"); }, "the host's look");
}

// The guest rolls no weather of its own: it starts under the host's sky and follows each change the host makes.
TEST_F(NetworkSharedViewPlayTest, TheGuestsSkyFollowsTheHosts) {
    HostAndStart(GUEST_UNDER_THE_SKY);
    WaitFor([&] { return GuestReportedValue("weather ") == Weather(); }, "the same weather at the start");
    for (const char* state : {"Rain", "Mist"}) {
        WeatherSystem::Instance()->SetWeatherState(state, false);
        // Each state is awaited before the next is set, so that Rain cannot be passed over on the
        // way to Mist.
        WaitFor([&] { return GuestReportedValue("weather ") == state; }, state);
    }
    Screenshot("net_host_mist");
    TellGuest("seen");
    EXPECT_TRUE(GuestEndedWell()) << GuestOutput();
}

TEST_F(NetworkSharedViewPlayTest, GuestUnderTheHostsSky) {
    if (!IsGuestProcess()) GTEST_SKIP() << "Runs only as the guest of TheGuestsSkyFollowsTheHosts";
    alarm(600);
    OpenFromMenu("Column/JoinGame", PortToJoin(), "");
    WaitForGameStart();
    // Remembers the last weather sent, so that a change is reported once and not at every check.
    std::string reported;
    WaitFor(
        [&] {
            // The condition does the reporting while it waits: it is run again and again, and
            // going from Rain to Mist sends one line for each.
            if (Weather() != reported) {
                reported = Weather();
                Report("weather " + reported);
            }
            return HostTold("seen");
        },
        "the host's changes of weather");
}

}  // namespace
}  // namespace hollowmere
