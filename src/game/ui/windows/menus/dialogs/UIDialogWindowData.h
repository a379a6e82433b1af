#pragma once

#include "game/ui/framework/input/GameKey.h"
#include "game/ui/framework/windows/MireWidget.h"

namespace hollowmere {

class Item;

// The one question of the game that waits for the player: a header, a text, an optional item and a row of buttons.
// The constructors are the usual forms; each of them ends in the first one.
class UIDialogWindowData : public MireWidgetDataBase {
public:
    // One button. Also drawn by other windows for their own key-driven buttons.
    struct ButtonData {
        Callback<> onPressed;
        // None: always available.
        Callback<bool()> buttonAvailableCondition;
        std::string text;
        // The key tip's caption; empty stands for `text`.
        std::string textGamepad;
        // The button stands for `keyToReplace`: with a pad it shows that key's tip and answers that key.
        bool replaceForGamepad = false;
        GameKey keyToReplace = GameKey::None;

        ButtonData() = default;
        ButtonData(Callback<> onPressed, std::string text, Callback<bool()> buttonAvailableCondition = {},
                   bool replaceForGamepad = false, GameKey keyToReplace = GameKey::None, std::string textGamepad = {});
    };
    using Buttons = List<ButtonData>;

    void Construct(std::string header, std::string information, Buttons buttons);
    void Construct(std::string header, std::string information, ButtonData firstOption, ButtonData secondOption);
    void Construct(Ref<Item> item, std::string header, std::string information, ButtonData firstOption,
                   bool drawCounter);
    // With a close button that does what the option does.
    void Construct(std::string header, std::string information, ButtonData oneOption);
    void Construct(std::string header, std::string information, Callback<> yesAction, Callback<> noAction);
    void Construct(Ref<Item> item, std::string header, std::string information, Callback<> yesAction,
                   Callback<> noAction, bool drawCounter);
    // These show the item as an icon with a have/need counter and a second text.
    void Construct(Ref<Item> item, std::string header, std::string information, std::string informationBottom,
                   int hasCount, int needCount, Callback<> yesAction, Callback<> noAction);
    void Construct(Ref<Item> item, std::string header, std::string information, std::string informationBottom,
                   int hasCount, int needCount, Callback<> yesAction);

    const std::string& Information() const { return information; }
    const std::string& Header() const { return header; }
    const Buttons& ButtonsData() const { return buttonsData; }
    bool ShowCloseButton() const { return showCloseButton; }
    void SetShowCloseButton(bool value) { showCloseButton = value; }
    // What the close button and Back do; none closes the window.
    const Callback<>& CloseButtonAction() const { return closeButtonAction; }
    const Ref<Item>& GetItem() const { return item; }
    bool DrawItemCounter() const { return drawItemCounter; }
    const std::string& ItemIconId() const { return itemIconId; }
    const std::string& ItemName() const { return itemName; }
    const std::string& InformationBot() const { return informationBot; }
    int HasItemCount() const { return hasItemCount; }
    int NeedItemCount() const { return needItemCount; }
    bool ShowAltVersion() const { return showAltVersion; }

private:
    void SetCountedItem(Ref<Item> value, std::string informationBottom, int hasCount, int needCount);

    std::string information;  // already in the player's language
    std::string header;
    Buttons buttonsData;
    bool showCloseButton = false;
    Callback<> closeButtonAction;
    Ref<Item> item;
    bool drawItemCounter = false;
    std::string itemIconId;
    std::string itemName;
    std::string informationBot;
    int hasItemCount = 0;
    int needItemCount = 0;
    bool showAltVersion = false;
};

}  // namespace hollowmere
