/*
 * Connects two text fields to a network start and the way into the lobby. Open fills the fields
 * from the player preferences, the start button checks the port and calls StartNetwork of the
 * derived class, and only a start that succeeds saves the entries, opens the lobby and closes this
 * window. A failure leaves the window open with an error line.
 */
#include "game/net/lobby/UINetworkAddressWindow.h"

#include <charconv>

#include "engine/reflect/Reflect.h"
#include "engine/ui/controls/TextField.h"
#include "engine/ui/text/TextLabel.h"
#include "game/foundation/platform/MireAPI.h"
#include "game/localization/MireLocBase.h"
#include "game/net/lobby/LobbyHelper.h"
#include "game/net/lobby/UILobbyWindow.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/menus/UIMainMenuWindow.h"

namespace hollowmere {

REFLECT(UINetworkAddressWindow, MireWindowBase) {
    FIELD(autoFillIpBtn);
    FIELD(ipAddressInputField);
    FIELD(portInputField);
    FIELD(startButton);
    FIELD(errorLabel);
}

void UINetworkAddressWindow::Init() {
    startButton->onClick.Add(this, &UINetworkAddressWindow::OnStartButtonClicked);
    InitCloseButton(closeButton);
    autoFillIpBtn->onClick.Add(this, &UINetworkAddressWindow::AutoFillIp);
    MireWindow::Init();
}

// Each key is looked up by itself, so a field with nothing saved keeps the text it has. With the
// prefix "NetworkHost" the keys are "NetworkHostAddress" and "NetworkHostPort".
void UINetworkAddressWindow::Open(Ref<MireWidgetDataBase> record) {
    const Ref<MirePlayerPrefs> preferences = MireAPI::PlayerPrefs();
    const std::string prefix(PreferencePrefix());
    if (preferences->HasKey(prefix + "Address"))
        ipAddressInputField->SetText(preferences->GetString(prefix + "Address"));
    if (preferences->HasKey(prefix + "Port")) portInputField->SetText(preferences->GetString(prefix + "Port"));
    MireWindow::Open(std::move(record));
}

void UINetworkAddressWindow::RememberEntries() const {
    const Ref<MirePlayerPrefs> preferences = MireAPI::PlayerPrefs();
    const std::string prefix(PreferencePrefix());
    preferences->SetString(prefix + "Address", ipAddressInputField->Text());
    preferences->SetString(prefix + "Port", portInputField->Text());
    preferences->Save();
}

void UINetworkAddressWindow::AutoFillIp() {
    // With no local address found, the field is emptied, even if something was typed there.
    ipAddressInputField->SetText(LobbyHelper::GetLocalIpAddress().value_or(""));
}

std::optional<uint16_t> UINetworkAddressWindow::ParsePort(std::string_view text) {
    uint32_t port = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    // from_chars stops at the first character that is no digit, so the end check turns down "80a",
    // while a leading space or a sign fails at once. "70000" still fits the 32-bit number and is
    // caught by the range check; cast unchecked, it would wrap to 4464.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || port > 65535) return std::nullopt;
    return static_cast<uint16_t>(port);
}

void UINetworkAddressWindow::ShowError(std::string_view textId) {
    ShowErrorText(textId.empty() ? std::string() : MireLocBase::L(textId));
}

void UINetworkAddressWindow::ShowErrorText(std::string text) {
    if (errorLabel) errorLabel->SetText(std::move(text));
}

std::string UINetworkAddressWindow::EnteredAddress() const {
    return ipAddressInputField->Text() + ":" + portInputField->Text();
}

// A start that fails is logged and the window stays, so that another address or port can be tried.
void UINetworkAddressWindow::OnStartButtonClicked() {
    const std::optional<uint16_t> port = ParsePort(portInputField->Text());
    if (!port) {
        ShowError("net_port_invalid");
        return;
    }
    if (!StartNetwork(ipAddressInputField->Text(), *port)) {
        Log::Warning("No network game could be started at {0}:{1}", ipAddressInputField->Text(), *port);
        ShowError("net_start_failed");
        return;
    }
    // Clears the message that an earlier failed try may have left.
    ShowError("");
    RememberEntries();
    const Ref<UIMainMenuWindow> menu = MireUI::GetWindow<UIMainMenuWindow>();
    if (menu && menu->IsShown()) menu->CloseWithoutCallback();
    OnNetworkStarted();
    const Ref<UILobbyWidgetData> lobbyData = New<UILobbyWidgetData>();
    lobbyData->isNewGame = true;
    MireUI::GetWindow<UILobbyWindow>()->Open(lobbyData);
    // Close would open the main menu again, over the lobby that has just opened.
    CloseWithoutCallback();
}

void UINetworkAddressWindow::Close() {
    MireWindow::Close();
    MireUI::GetWindow<UIMainMenuWindow>()->Open(nullptr);
}

}  // namespace hollowmere
