#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

#include "support/game/KeeperPlayTest.h"

namespace hollowmere {

class GameSave;
class PlayerPhysicalBody;
class UNetworkManager;

// Networked play between two copies of the game: the host's half of a test starts the guest's half in a second
// process of this program. The two sides pass each other lines through a file each.
class TwoMachinePlayTest : public KeeperPlayTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Steps frames until the condition holds, waiting on the network between them; the other process sets the pace.
    void WaitFor(const std::function<bool()>& condition, std::string_view what);
    // Opens the host or join window from the menu, booting first if need be, fills it in and presses its start
    // button.
    void OpenFromMenu(std::string_view button, std::string_view port, const std::string& screenshot);
    // Steps until this machine's game has begun, by the host's own start or by the start order.
    void WaitForGameStart();
    // Hosts from the menu and lets the guest of that test join, sync and start, up to the moment the host is in the
    // world. For a game after the first, the guest that runs already is told the port.
    void HostAndStart(std::string_view guestTest, bool isFirstGame = true);
    // The guest's half of that: joins the host's game and steps until the keeper is this player's to walk.
    void JoinAndTakeControl();
    // Holds the keys until the keeper has walked a step: after a start the keeper may wait a while for control.
    void Walk(Vector2 direction);
    // Escape, the pause window's way to the menu and the question's yes, as a player leaves a game.
    void LeaveToMenuByKeys();

    // The guest's half: the test of that name, run in a copy of this program, which connects to that port.
    void StartGuest(uint16_t port, std::string_view guestTest);
    // Waits until the guest's process has ended, and tells whether it ended well.
    bool GuestEndedWell();
    // Hands the guest started last over to the test, which waits for it itself. One that still runs when the test
    // ends is ended with it, so that it plays on beside none of the tests after it.
    pid_t TakeGuest();
    bool GuestReported(std::string_view line) const;
    // The line the guest reported last that begins so, without that beginning; empty while there is none.
    std::string GuestReportedValue(std::string_view prefix) const;
    void TellGuest(std::string_view line) const;
    std::string GuestOutput() const;

    // For the guest's half: whether it runs at all, the port to join, and its lines to the host and from it.
    static bool IsGuestProcess();
    static std::string PortToJoin();
    static void Report(std::string_view line);
    static bool HostTold(std::string_view line);
    // The line the host told last that begins so, without that beginning; empty while there is none.
    static std::string HostToldValue(std::string_view prefix);

    static Ref<GameSave> Save();
    static Ref<UNetworkManager> Manager();
    static bool IsConnected();
    static bool IsOffline();
    // The body that stands for the other machine's player.
    static Ref<PlayerPhysicalBody> RemoteBody();
    // What the object in reach offers the keeper, in one line.
    static std::string Hint();

    pid_t guest = 0;
    std::vector<pid_t> takenGuests;
    int guestStatus = 0;
    std::string guestReportPath;
    std::string hostReportPath;
    std::string guestOutputPath;

private:
    bool HappensAfterTheGuest(const std::function<bool()>& condition);

    std::vector<std::string> arguments;
    bool isBooted = false;
};

}  // namespace hollowmere
