/*
 * Defines the constants declared in GameKey, pairing each with its number. Code elsewhere refers
 * to the names, while stored bindings refer to the numbers, so an entry may move within this list
 * but must keep its number. The numbers have gaps, so they can serve neither as array indices nor
 * as bounds of a loop over the keys.
 */
#include "game/ui/framework/input/GameKey.h"

#include "engine/reflect/Reflect.h"

namespace MirelightTechnology {

REFLECT_ENUMERATION(GameKey);

ENUMERATION_MEMBER(GameKey, None, 0);
ENUMERATION_MEMBER(GameKey, LeftClick, 1);
ENUMERATION_MEMBER(GameKey, RightClick, 2);
ENUMERATION_MEMBER(GameKey, DoubleClick, 3);
ENUMERATION_MEMBER(GameKey, Left, 4);
ENUMERATION_MEMBER(GameKey, Right, 5);
ENUMERATION_MEMBER(GameKey, Up, 6);
ENUMERATION_MEMBER(GameKey, Down, 7);
// Select and Back are two of the four keys for which GameBindings::KeepsItsKey answers true.
ENUMERATION_MEMBER(GameKey, Select, 8);
ENUMERATION_MEMBER(GameKey, Back, 9);
// These four are keys apart from Left, Right, Up and Down above; a binding for one set does not
// reach the other unless an alias links them.
ENUMERATION_MEMBER(GameKey, DpadLeft, 10);
ENUMERATION_MEMBER(GameKey, DpadRight, 11);
ENUMERATION_MEMBER(GameKey, DpadUp, 12);
ENUMERATION_MEMBER(GameKey, DpadDown, 13);
// The numbers jump from 13 to 100 here. A new key needs a number no other entry uses, since a
// stored binding could not tell two keys with the same number apart.
ENUMERATION_MEMBER(GameKey, Interaction, 100);
ENUMERATION_MEMBER(GameKey, Action, 101);
ENUMERATION_MEMBER(GameKey, CharacterWindow, 102);
ENUMERATION_MEMBER(GameKey, Inventory, 103);
ENUMERATION_MEMBER(GameKey, Inspirations, 104);
ENUMERATION_MEMBER(GameKey, PrevTab, 105);
ENUMERATION_MEMBER(GameKey, NextTab, 106);
ENUMERATION_MEMBER(GameKey, PrevSubTab, 107);
ENUMERATION_MEMBER(GameKey, NextSubTab, 108);
ENUMERATION_MEMBER(GameKey, TechTree, 109);
ENUMERATION_MEMBER(GameKey, Rotate, 110);
ENUMERATION_MEMBER(GameKey, Fold, 111);
ENUMERATION_MEMBER(GameKey, Build, 112);
ENUMERATION_MEMBER(GameKey, SpeechSkip, 113);
ENUMERATION_MEMBER(GameKey, Attack, 114);
ENUMERATION_MEMBER(GameKey, Map, 115);
ENUMERATION_MEMBER(GameKey, ChangeWeapon, 116);
ENUMERATION_MEMBER(GameKey, QuestTree, 117);
ENUMERATION_MEMBER(GameKey, LeftTrigger, 140);
ENUMERATION_MEMBER(GameKey, RightTrigger, 141);
ENUMERATION_MEMBER(GameKey, IncSlider, 142);
ENUMERATION_MEMBER(GameKey, DecSlider, 143);
ENUMERATION_MEMBER(GameKey, InGameMenu, 144);
ENUMERATION_MEMBER(GameKey, ItemMove, 145);
ENUMERATION_MEMBER(GameKey, AcceptVendorDeal, 146);
ENUMERATION_MEMBER(GameKey, MoveAllItemsToPlayer, 147);
ENUMERATION_MEMBER(GameKey, MoveAllItemsFromPlayer, 148);
ENUMERATION_MEMBER(GameKey, ExtractBody, 149);
ENUMERATION_MEMBER(GameKey, Plant, 150);
ENUMERATION_MEMBER(GameKey, SelectPlantElement, 151);
ENUMERATION_MEMBER(GameKey, ClearPlantElement, 152);
ENUMERATION_MEMBER(GameKey, FoldAdditionalInfo, 153);
ENUMERATION_MEMBER(GameKey, StartResurrection, 161);
ENUMERATION_MEMBER(GameKey, SaveDelete, 172);
ENUMERATION_MEMBER(GameKey, SaveImport, 173);
// The four hot bar keys are consecutive, 181 to 184.
ENUMERATION_MEMBER(GameKey, UseHotBarItem1, 181);
ENUMERATION_MEMBER(GameKey, UseHotBarItem2, 182);
ENUMERATION_MEMBER(GameKey, UseHotBarItem3, 183);
ENUMERATION_MEMBER(GameKey, UseHotBarItem4, 184);
// One key of its own, besides the four DpadLeft to DpadDown.
ENUMERATION_MEMBER(GameKey, Dpad, 185);
// Max comes before Min here, as Inc does before Dec at 142, yet ItemCountWindow_Decrease comes
// before its Increase. Name the key that is meant rather than reckoning one number from its
// neighbour.
ENUMERATION_MEMBER(GameKey, MaxSlider, 186);
ENUMERATION_MEMBER(GameKey, MinSlider, 187);
ENUMERATION_MEMBER(GameKey, RightStick, 191);
ENUMERATION_MEMBER(GameKey, LeftStick, 192);
ENUMERATION_MEMBER(GameKey, StartCraft, 201);
ENUMERATION_MEMBER(GameKey, AddCraftToQueue, 202);
ENUMERATION_MEMBER(GameKey, AttackFocus, 203);
ENUMERATION_MEMBER(GameKey, RightBumper, 204);
ENUMERATION_MEMBER(GameKey, ZombieRollName, 221);
ENUMERATION_MEMBER(GameKey, RightStickAsGameKey, 225);
ENUMERATION_MEMBER(GameKey, CraftWindowZoneSwitch, 230);
ENUMERATION_MEMBER(GameKey, CraftWindowQueueLeft, 231);
ENUMERATION_MEMBER(GameKey, CraftWindowQueueRight, 232);
ENUMERATION_MEMBER(GameKey, PrayStart, 235);
// A separate key from SpeechSkip (113), with a binding of its own.
ENUMERATION_MEMBER(GameKey, SpeechSkip2, 251);
ENUMERATION_MEMBER(GameKey, AlchemyStart, 252);
ENUMERATION_MEMBER(GameKey, SurveyStart, 253);
ENUMERATION_MEMBER(GameKey, SubmitBait, 254);
ENUMERATION_MEMBER(GameKey, StartFight, 255);
ENUMERATION_MEMBER(GameKey, OrderWindowTraders, 256);
ENUMERATION_MEMBER(GameKey, EndPrefight, 257);
ENUMERATION_MEMBER(GameKey, AlchemyBoost, 258);
ENUMERATION_MEMBER(GameKey, ItemCountWindow_Decrease, 280);
ENUMERATION_MEMBER(GameKey, ItemCountWindow_Increase, 281);
ENUMERATION_MEMBER(GameKey, ItemCountWindow_Max, 282);
ENUMERATION_MEMBER(GameKey, ItemCountWindow_Min, 283);
// With Select and Back, these two complete the keys that KeepsItsKey names.
ENUMERATION_MEMBER(GameKey, ItemCountWindow_Apply, 284);
ENUMERATION_MEMBER(GameKey, ItemCountWindow_Cancel, 285);
ENUMERATION_MEMBER(GameKey, ItemCountWindow_DecreaseFast, 286);
ENUMERATION_MEMBER(GameKey, ItemCountWindow_IncreaseFast, 287);
// The cheat keys lie far above the others, whose numbers end at 287.
ENUMERATION_MEMBER(GameKey, CheatJump, 9998);
ENUMERATION_MEMBER(GameKey, CheatButton, 9999);

}  // namespace MirelightTechnology
