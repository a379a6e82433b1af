/*
 * Runs a networked test as two processes: the host forks and executes its own binary again with a
 * filter naming the guest's test, and environment variables carry the port and the paths of two
 * text files. Each side appends to its own file and reads the other's from the start at every
 * question, so a line stays readable however late it is asked for. Waiting steps the game frame by
 * frame and, on the host, also polls the guest process. `guest` holds the child still to be reaped
 * and `guestStatus` how it ended, so code that reaps the child also clears `guest`.
 */
#include "support/game/TwoMachinePlayTest.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/net/NetworkSession.h"
#include "engine/net/NetworkTransport.h"
#include "engine/scene/Scene.h"
#include "engine/ui/controls/TextField.h"
#include "game/gameflow/MainGame.h"
#include "game/net/MireNetwork.h"
#include "game/net/UNetworkManager.h"
#include "game/net/lobby/UILobbyWindow.h"
#include "game/net/lobby/UIUserInfo.h"
#include "game/net/states/ConnectionManager.h"
#include "game/net/states/OnlineState.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerPhysicalBody.h"
#include "game/saves/GameSave.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindow.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindowButton.h"
#include "game/world/interactions/IInteractionHandler.h"
#include "game/world/interactions/InteractionInfo.h"
#include "support/TemporaryListener.h"

namespace hollowmere {
namespace {

// The host sets these three names in the guest's environment and the guest reads them back. A
// non-empty port is also what marks a process as the guest.
constexpr const char* PORT_VARIABLE = "HOLLOWMERE_NET_TEST_PORT";
constexpr const char* GUEST_REPORT_VARIABLE = "HOLLOWMERE_NET_TEST_REPORT";
constexpr const char* HOST_REPORT_VARIABLE = "HOLLOWMERE_NET_TEST_HOST_REPORT";

// Play time that the other process may take to reach the next step; each frame also waits a little on the socket.
constexpr int MAX_WAIT_FRAMES = 60 * 60 * 10;
constexpr int WAIT_MILLISECONDS = 2;
constexpr int FRAMES_AFTER_THE_GUEST = 120;
// Either process may stand still for seconds, when it takes a picture or the machine is busy, while the other waits
// for it; the library would take that for a peer gone.
constexpr int PEER_TIMEOUT_MILLISECONDS = 5 * 60 * 1000;
constexpr int WALK_FRAMES = 30;
constexpr float WALKED_DISTANCE = 0.5f;

// A file that does not exist yet gives an empty list, so a side may ask before the other has
// written anything.
std::vector<std::string> LinesOf(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

void AppendLine(const std::string& path, std::string_view line) {
    // Append mode creates the file on first use and keeps earlier lines. Closing it on return
    // makes the line visible to the other process at once.
    std::ofstream file(path, std::ios::app);
    file << line << std::endl;
}

// Later matches overwrite earlier ones: with the lines "port 4000" and "port 4001", the prefix
// "port " gives "4001".
std::string LastValue(const std::string& path, std::string_view prefix) {
    std::string value;
    for (const std::string& line : LinesOf(path)) {
        if (line.starts_with(prefix)) value = line.substr(prefix.size());
    }
    return value;
}

// A child that has not been waited for keeps its number, so a guest that still runs is this process's own and no
// other process is hit.
void EndIfRunning(pid_t process) {
    // With WNOHANG, waitpid gives 0 only for a child that still runs. A child that has just ended
    // is reaped by this very call, and an error also leaves nothing to kill.
    if (process <= 0 || waitpid(process, nullptr, WNOHANG) != 0) return;
    kill(process, SIGKILL);
    // The killed child is reaped here, so it does not linger as a zombie process.
    waitpid(process, nullptr, 0);
}

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

void TwoMachinePlayTest::SetUp() {
    KeeperPlayTest::SetUp();
    // The arguments are kept because they belong to the whole process: TearDown puts them back for
    // the tests that follow.
    arguments = Application::Arguments();
    Application::SetArguments({"hollowmere", "--network"});
}

void TwoMachinePlayTest::TearDown() {
    // Guests are ended before the base fixture is torn down. Swapping the members for empty values
    // keeps a finished process number from being used again.
    EndIfRunning(std::exchange(guest, 0));
    for (const pid_t taken : std::exchange(takenGuests, {})) EndIfRunning(taken);
    KeeperPlayTest::TearDown();
    Application::SetArguments(arguments);
}

// What the guest sent last, its goodbye among it, may still wait in this machine's socket when its process has ended;
// a busy host reads it in one of the next frames.
bool TwoMachinePlayTest::HappensAfterTheGuest(const std::function<bool()>& condition) {
    for (int frame = 0; frame < FRAMES_AFTER_THE_GUEST; ++frame) {
        if (condition()) return true;
        Step();
        if (const Ref<NetworkSession> session = NetworkSession::Singleton()) session->WaitForTraffic(WAIT_MILLISECONDS);
    }
    // The condition is checked once more because the last frame's step and socket wait come after
    // the check inside the loop.
    return condition();
}

void TwoMachinePlayTest::WaitFor(const std::function<bool()>& condition, std::string_view what) {
    for (int frame = 0; frame < MAX_WAIT_FRAMES; ++frame) {
        // The condition is tested before any stepping, so one that already holds costs no frame.
        if (condition()) return;
        Step();
        if (const Ref<NetworkSession> session = NetworkSession::Singleton()) session->WaitForTraffic(WAIT_MILLISECONDS);
        // This reaps the guest and keeps its status, so GuestEndedWell can still answer later
        // without waiting. In the guest's own process `guest` is 0 and the check is skipped.
        if (guest > 0 && waitpid(guest, &guestStatus, WNOHANG) == guest) {
            guest = 0;
            if (HappensAfterTheGuest(condition)) return;
            ADD_FAILURE() << "The guest ended early:\n" << GuestOutput();
            // ADD_FAILURE only records the failure; the throw is what leaves the test body, since
            // no later step can succeed without the guest. The timeout below records a failure and
            // returns to the caller instead.
            throw std::runtime_error("no guest");
        }
    }
    FAIL() << "Never happened: " << what << "\n" << GuestOutput();
}

void TwoMachinePlayTest::WaitForGameStart() {
    bool hasStarted = false;
    // Only a start raised after this point is noted, so the call has to come before the game
    // begins.
    const TemporaryListener noteStart(MainGame::OnGameStarted, [&] { hasStarted = true; });
    WaitFor([&] { return hasStarted; }, "the start");
}

void TwoMachinePlayTest::HostAndStart(std::string_view guestTest, bool isFirstGame) {
    OpenFromMenu("Column/HostGame", "0", "");
    // Port 0 lets the system choose a free port, so the real number is known only once the session
    // is bound, and the guest can be told only then.
    const uint16_t port = NetworkSession::Singleton()->BoundPort();
    if (isFirstGame) {
        StartGuest(port, guestTest);
    } else {
        TellGuest("port " + std::to_string(port));
    }
    const Ref<UILobbyWindow> lobby = MireUI::GetWindow<UILobbyWindow>();
    WaitFor([&] { return lobby->UserInfoObjects().size() == 2; }, "the guest's row");
    Press("Buttons/Sync");
    // Row 0 is the host's and row 1 the guest's; the wait for two rows above is what makes `at(1)`
    // valid.
    WaitFor([&] { return lobby->UserInfoObjects().at(1)->IsActivated(); }, "the guest's confirmation");
    bool hasStarted = false;
    // The listener is in place before the button is pressed, because the start may be raised
    // during the press itself. Calling WaitForGameStart afterwards could miss it.
    const TemporaryListener noteStart(MainGame::OnGameStarted, [&] { hasStarted = true; });
    Press("Buttons/Start");
    WaitFor([&] { return hasStarted; }, "the host's start");
}

void TwoMachinePlayTest::JoinAndTakeControl() {
    OpenFromMenu("Column/JoinGame", PortToJoin(), "");
    WaitForGameStart();
    WaitFor(HasControl, "control of the keeper");
}

void TwoMachinePlayTest::OpenFromMenu(std::string_view button, std::string_view port, const std::string& screenshot) {
    // The exchange makes the boot happen once per fixture, so a second game in the same test
    // starts from the menu already there.
    if (!std::exchange(isBooted, true)) BootToMenu();
    const Ref<NetworkTransport> transport = Scenes::FindComponent<NetworkTransport>(Inactive::Include);
    ASSERT_TRUE(transport);
    // The timeouts are set before the start button is pressed, so that they are in place when the
    // session opens.
    transport->peerTimeoutMilliseconds = PEER_TIMEOUT_MILLISECONDS;
    transport->connectTimeoutPolls = 0;
    Press(button);
    Shown<TextField>("AddressRow/Address")->SetText("127.0.0.1");
    Shown<TextField>("Content/Port")->SetText(std::string(port));
    if (!screenshot.empty()) Screenshot(screenshot);
    Press("StartRow/Start");
    RunUntil([] { return MireUI::GetWindow<UILobbyWindow>()->IsShown(); });
}

void TwoMachinePlayTest::Walk(Vector2 direction) {
    const Vector3 from = Save()->playerData->Position();
    Steer(direction);
    // The distance is measured from where he stood before the keys went down, so frames spent
    // waiting for control do not count as walking.
    WaitFor([&] { return (Save()->playerData->Position() - from).Magnitude() > WALKED_DISTANCE; }, "a walk");
    // The keys stay down for 30 more frames, so he ends clearly beyond the half unit. The released
    // frames after that let him come to rest.
    Step(WALK_FRAMES);
    Steer({});
    Step(10);
}

void TwoMachinePlayTest::LeaveToMenuByKeys() {
    PressKey(KeyCode::Escape);
    RunUntil([] { return static_cast<bool>(FindShown("Column/ToMenu")); });
    Click("Column/ToMenu");
    const Ref<UIDialogWindow> question = MireUI::GetWindow<UIDialogWindow>();
    RunUntil([&] { return question->IsShown(); });
    // The dialog's first active button is taken as the yes.
    Click(question->ActiveButtons().First()->GetSceneObject()->Path());
    RunUntil(IsMainMenuShown, 20);
}

// Everything the copy needs is made before the fork: between fork and exec only plain system calls are safe.
void TwoMachinePlayTest::StartGuest(uint16_t port, std::string_view guestTest) {
    guestReportPath = home.PathOf("guest_report.txt");
    hostReportPath = home.PathOf("host_report.txt");
    guestOutputPath = home.PathOf("guest_output.txt");
    // The link is resolved to the binary's real path here in the parent, where allocating is still
    // allowed.
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string filter = "--gtest_filter=" + std::string(guestTest);
    std::vector<std::string> environment = {std::string(PORT_VARIABLE) + "=" + std::to_string(port),
                                            std::string(GUEST_REPORT_VARIABLE) + "=" + guestReportPath,
                                            std::string(HOST_REPORT_VARIABLE) + "=" + hostReportPath};
    // The guest runs its one test whatever share of the tests this process was given to run.
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view variable = *entry;
        if (variable.starts_with("GTEST_TOTAL_SHARDS=") || variable.starts_with("GTEST_SHARD_INDEX=")) continue;
        environment.emplace_back(variable);
    }
    std::vector<char*> environmentPointers;
    // The pointers lead into the strings of `environment`, so they are taken only when that vector
    // is complete; adding another entry could move the strings. execve needs the closing null.
    for (std::string& entry : environment) environmentPointers.push_back(entry.data());
    environmentPointers.push_back(nullptr);
    std::array<char*, 3> commandLine = {const_cast<char*>(self.c_str()), const_cast<char*>(filter.c_str()), nullptr};
    // O_TRUNC drops the output of an earlier guest, so a failure message shows the current one's
    // alone.
    const int output = open(guestOutputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(output, 0);
    guest = fork();
    if (guest == 0) {
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        execve(self.c_str(), commandLine.data(), environmentPointers.data());
        // Reached only when execve fails. _exit skips the exit handlers and stream buffers copied
        // from the parent, and 127 makes GuestEndedWell answer false.
        _exit(127);
    }
    // The child has its own copy of the descriptor, so closing this one does not cut its output
    // off.
    close(output);
    ASSERT_GT(guest, 0);
}

pid_t TwoMachinePlayTest::TakeGuest() {
    // Once `guest` is 0, WaitFor no longer polls this process, so its end does not fail the test
    // and its status is left for the caller to collect.
    takenGuests.push_back(guest);
    return std::exchange(guest, 0);
}

bool TwoMachinePlayTest::GuestEndedWell() {
    // This blocks without stepping any frame, so the guest must need nothing more from the host's
    // game by now. If WaitFor has already reaped it, the stored status is used straight away.
    while (guest > 0 && waitpid(guest, &guestStatus, 0) != guest) {
    }
    guest = 0;
    // A guest killed by a signal has no exit code and counts as failed, as does any code but 0.
    return WIFEXITED(guestStatus) && WEXITSTATUS(guestStatus) == 0;
}

bool TwoMachinePlayTest::GuestReported(std::string_view line) const {
    const std::vector<std::string> lines = LinesOf(guestReportPath);
    // The whole line must match: "ready" is not found in "ready 2".
    return std::ranges::find(lines, line) != lines.end();
}

void TwoMachinePlayTest::TellGuest(std::string_view line) const { AppendLine(hostReportPath, line); }

std::string TwoMachinePlayTest::GuestOutput() const {
    std::ifstream output(guestOutputPath);
    std::string text((std::istreambuf_iterator<char>(output)), {});
    // Only the last 20000 bytes are kept, where the failure most likely stands: of 25000, the
    // first 5000 are dropped.
    return text.size() > 20000 ? text.substr(text.size() - 20000) : text;
}

bool TwoMachinePlayTest::IsGuestProcess() { return !Variable(PORT_VARIABLE).empty(); }

std::string TwoMachinePlayTest::PortToJoin() { return Variable(PORT_VARIABLE); }

// The path comes from the environment because `guestReportPath` is filled only in the host's
// process.
void TwoMachinePlayTest::Report(std::string_view line) { AppendLine(Variable(GUEST_REPORT_VARIABLE), line); }

bool TwoMachinePlayTest::HostTold(std::string_view line) {
    const std::vector<std::string> lines = LinesOf(Variable(HOST_REPORT_VARIABLE));
    return std::ranges::find(lines, line) != lines.end();
}

std::string TwoMachinePlayTest::HostToldValue(std::string_view prefix) {
    return LastValue(Variable(HOST_REPORT_VARIABLE), prefix);
}

std::string TwoMachinePlayTest::GuestReportedValue(std::string_view prefix) const {
    return LastValue(guestReportPath, prefix);
}

Ref<GameSave> TwoMachinePlayTest::Save() { return MainGame::Instance()->GetGameSave(); }

Ref<UNetworkManager> TwoMachinePlayTest::Manager() { return As<UNetworkManager>(MireNetwork::GetNetworkManager()); }

bool TwoMachinePlayTest::IsConnected() {
    // A state that is neither of the two types makes both this and IsOffline false, so one is not
    // the negation of the other.
    return Is<ConnectedToHostState>(MireNetwork::GetConnectionManager()->CurrentState());
}

bool TwoMachinePlayTest::IsOffline() { return Is<OfflineState>(MireNetwork::GetConnectionManager()->CurrentState()); }

Ref<PlayerPhysicalBody> TwoMachinePlayTest::RemoteBody() {
    for (const Ref<PlayerPhysicalBody>& body : Scenes::FindComponents<PlayerPhysicalBody>()) {
        // The first body whose controller is not this machine's is taken, which is unambiguous
        // with two players.
        if (body->GetComponent<PlayerController>() != MainGame::GetPlayerController()) return body;
    }
    return nullptr;
}

std::string TwoMachinePlayTest::Hint() {
    const Ref<IInteractionHandler> handler = As<IInteractionHandler>(Target()->InteractionHandler());
    const InteractionInfos infos = handler->GetInteractionInfos();
    std::string hint;
    // The rows are joined without a separator: "Open" and "Take" give "OpenTake".
    for (const InteractionInfo& row : infos.list.Items()) hint += row.text;
    return hint;
}

}  // namespace hollowmere
