/*
 * Turns the usual forms of a dialog into one record that is read back through the getters. Each
 * form builds its row of buttons and hands it on, directly or through another form, to the
 * Construct that takes a Buttons list, then adds what it has on top: an item, a counter or a close
 * button. Nothing is reset on the way, so constructing the same record twice would keep, for
 * example, the close button of the first form.
 */
#include "game/ui/windows/menus/dialogs/UIDialogWindowData.h"

#include "engine/reflect/Reflect.h"
#include "game/definitions/ItemDef.h"
#include "game/items/Item.h"
#include "game/localization/MireLocBase.h"

namespace hollowmere {
namespace {

using ButtonData = UIDialogWindowData::ButtonData;

// The text is translated here, so the record holds the words of the language in use at this
// moment. The condition stays empty, which counts as always available, and so does the key tip's
// caption, which then repeats the text.
ButtonData KeyButton(Callback<> action, std::string_view textId, GameKey key) {
    return ButtonData(std::move(action), MireLocBase::L(textId), {}, true, key);
}

// In both pairs Select accepts and Back declines. The key also decides the first focus:
// UIDialogWindowButton::SafeChoiceOf prefers the button that stands for Back, so a yes/no row
// opens with No lit.
ButtonData YesButton(Callback<> action) { return KeyButton(std::move(action), "btn_yes", GameKey::Select); }
ButtonData NoButton(Callback<> action) { return KeyButton(std::move(action), "btn_no", GameKey::Back); }
ButtonData OkButton(Callback<> action) { return KeyButton(std::move(action), "btn_ok", GameKey::Select); }
ButtonData CancelButton(Callback<> action) { return KeyButton(std::move(action), "btn_cancel", GameKey::Back); }

}  // namespace

REFLECT(UIDialogWindowData, MireWidgetDataBase) {}

UIDialogWindowData::ButtonData::ButtonData(Callback<> onPressed, std::string text,
                                           Callback<bool()> buttonAvailableCondition, bool replaceForGamepad,
                                           GameKey keyToReplace, std::string textGamepad)
    : onPressed(std::move(onPressed)),
      buttonAvailableCondition(std::move(buttonAvailableCondition)),
      text(std::move(text)),
      textGamepad(std::move(textGamepad)),
      replaceForGamepad(replaceForGamepad),
      keyToReplace(keyToReplace) {}

void UIDialogWindowData::Construct(std::string header, std::string information, Buttons buttons) {
    // An empty header is only logged; the record is still filled in as given.
    if (header.empty()) Log::Error("Header is empty. We want to show dialog windows only with header!!!");
    this->header = std::move(header);
    this->information = std::move(information);
    buttonsData = std::move(buttons);
}

void UIDialogWindowData::Construct(std::string header, std::string information, ButtonData firstOption,
                                   ButtonData secondOption) {
    Construct(std::move(header), std::move(information), Buttons{std::move(firstOption), std::move(secondOption)});
}

void UIDialogWindowData::Construct(Ref<Item> item, std::string header, std::string information, ButtonData firstOption,
                                   bool drawCounter) {
    Construct(std::move(header), std::move(information), Buttons{std::move(firstOption)});
    this->item = std::move(item);
    drawItemCounter = drawCounter;
}

void UIDialogWindowData::Construct(std::string header, std::string information, ButtonData oneOption) {
    // Copied before the button is moved into the list, since a moved-from button may no longer
    // hold its callback.
    Callback<> action = oneOption.onPressed;
    Construct(std::move(header), std::move(information), Buttons{std::move(oneOption)});
    showCloseButton = true;
    // With an empty action the close button simply closes the window.
    closeButtonAction = std::move(action);
}

void UIDialogWindowData::Construct(std::string header, std::string information, Callback<> yesAction,
                                   Callback<> noAction) {
    Construct(std::move(header), std::move(information),
              Buttons{YesButton(std::move(yesAction)), NoButton(std::move(noAction))});
}

void UIDialogWindowData::Construct(Ref<Item> item, std::string header, std::string information, Callback<> yesAction,
                                   Callback<> noAction, bool drawCounter) {
    // Two callbacks select the yes/no form, as a ButtonData cannot be made from a callback without
    // a text.
    Construct(std::move(header), std::move(information), std::move(yesAction), std::move(noAction));
    this->item = std::move(item);
    drawItemCounter = drawCounter;
}

void UIDialogWindowData::Construct(Ref<Item> item, std::string header, std::string information,
                                   std::string informationBottom, int hasCount, int needCount, Callback<> yesAction,
                                   Callback<> noAction) {
    Construct(std::move(header), std::move(information),
              Buttons{OkButton(std::move(yesAction)), CancelButton(std::move(noAction))});
    SetCountedItem(std::move(item), std::move(informationBottom), hasCount, needCount);
}

void UIDialogWindowData::Construct(Ref<Item> item, std::string header, std::string information,
                                   std::string informationBottom, int hasCount, int needCount, Callback<> yesAction) {
    // A single OK without a close button, unlike the plain form with one option.
    Construct(std::move(header), std::move(information), Buttons{OkButton(std::move(yesAction))});
    SetCountedItem(std::move(item), std::move(informationBottom), hasCount, needCount);
}

// Takes the icon id and the translated name out of the item and does not keep the item itself, so
// GetItem stays empty in this form. With no item both strings stay empty, and with no definition
// only the icon id does, but the counts and the second text are still set. The counts are stored
// as given: 3 of 5 and 7 of 5 are both accepted.
void UIDialogWindowData::SetCountedItem(Ref<Item> value, std::string informationBottom, int hasCount, int needCount) {
    showAltVersion = true;
    if (value) {
        if (const Ref<ItemDef> definition = value->Definition()) itemIconId = definition->iconId;
        itemName = MireLocBase::L(value->id);
    }
    informationBot = std::move(informationBottom);
    hasItemCount = hasCount;
    needItemCount = needCount;
}

}  // namespace hollowmere
