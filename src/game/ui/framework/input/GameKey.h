/*
 * Declares the player's actions as named constants of one class, which takes its constructors from
 * Enumeration. The numbers are not here: GameKey.cpp gives each constant its own, so a new name
 * needs an entry there too, or code that uses it will not link.
 */
#pragma once

#include "game/foundation/Enumeration.h"

namespace MirelightTechnology {

// An action of the player. The settings store bindings by these numbers, so they never change.
class GameKey : public Enumeration {
public:
    using Enumeration::Enumeration;

    // The order of the names has no effect on their numbers. Constants of the class's own type can
    // stand inside it because these are only declarations; the objects are defined where the class
    // is complete.
    static const GameKey None, LeftClick, RightClick, DoubleClick, Left, Right, Up, Down, Select, Back, DpadLeft,
        DpadRight, DpadUp, DpadDown, Interaction, Action, CharacterWindow, Inventory, Inspirations, PrevTab, NextTab,
        PrevSubTab, NextSubTab, TechTree, Rotate, Fold, Build, SpeechSkip, Attack, Map, ChangeWeapon, QuestTree,
        LeftTrigger, RightTrigger, IncSlider, DecSlider, InGameMenu, ItemMove, AcceptVendorDeal, MoveAllItemsToPlayer,
        MoveAllItemsFromPlayer, ExtractBody, Plant, SelectPlantElement, ClearPlantElement, FoldAdditionalInfo,
        StartResurrection, SaveDelete, SaveImport, UseHotBarItem1, UseHotBarItem2, UseHotBarItem3, UseHotBarItem4, Dpad,
        MaxSlider, MinSlider, RightStick, LeftStick, StartCraft, AddCraftToQueue, AttackFocus, RightBumper,
        ZombieRollName, RightStickAsGameKey, CraftWindowZoneSwitch, CraftWindowQueueLeft, CraftWindowQueueRight,
        PrayStart, SpeechSkip2, AlchemyStart, SurveyStart, SubmitBait, StartFight, OrderWindowTraders, EndPrefight,
        AlchemyBoost, ItemCountWindow_Decrease, ItemCountWindow_Increase, ItemCountWindow_Max, ItemCountWindow_Min,
        ItemCountWindow_Apply, ItemCountWindow_Cancel, ItemCountWindow_DecreaseFast, ItemCountWindow_IncreaseFast,
        CheatJump, CheatButton;
};

}  // namespace MirelightTechnology
