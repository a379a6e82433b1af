#pragma once

#include <optional>

#include "game/ui/framework/windows/MireWindow.h"

namespace engine {
class TextField;
class TextLabel;
}  // namespace engine

namespace hollowmere {

// Asks for an address and a port and starts the network with them; the host and connect windows differ only in how.
class UINetworkAddressWindow : public MireWindow<MireWidgetDataBase> {
public:
    using MireWindow::Open;

    void Init() override;
    // Fills in the address and port of the last start that went through, also in an earlier run.
    void Open(Ref<MireWidgetDataBase> record) override;
    void Close() override;
    void TestDraw() override {}

    void OnStartButtonClicked();
    void AutoFillIp();
    // A line of what went wrong, already in the player's language; empty clears it.
    void ShowErrorText(std::string text);
    // The address and port as they stand in the fields.
    std::string EnteredAddress() const;

    // A whole number from 0 to 65535, or none.
    static std::optional<uint16_t> ParsePort(std::string_view text);

protected:
    virtual bool StartNetwork(std::string ip, uint16_t port) = 0;
    // After a start that went through, before the lobby opens.
    virtual void OnNetworkStarted() {}
    // The start of the preference keys under which this window keeps its address and port.
    virtual std::string_view PreferencePrefix() const = 0;

private:
    REFLECTED(UINetworkAddressWindow);

    void ShowError(std::string_view textId);
    void RememberEntries() const;

    Weak<MireButton> autoFillIpBtn;
    Weak<TextField> ipAddressInputField;
    Weak<TextField> portInputField;
    Weak<MireButton> startButton;
    Weak<TextLabel> errorLabel;
};

}  // namespace hollowmere
