/*
 * Numbers the states a character's animator can be put in. The values are explicit and leave gaps,
 * so a state can be added on a free number without shifting the ones the animators already test.
 */
#pragma once

namespace hollowmere {

// The animators see these numbers in their "State" parameter.
enum class AnimationState {
    Idle = 0,
    Walk = 1,
    Climbing = 2,
    Death = 3,
    Wait = 4,
    ToolAxe = 20,
    ToolShovel = 21,
    ToolPickaxe = 22,
    ToolHammer = 23,
    WorkHands = 29,
    AttackCommon = 30,
    AttackSpear = 31,
    AttackBow = 32,
    AttackBlock = 33,
    AttackMelee = 34,
    FlagCapture = 35,
    FocusedWalk = 41,
    Planting = 100,
    FishingStart = 201,
    FishingCast = 202,
    FishingIdle = 203,
    FishingPull = 204,
    FishingRelease = 205,
    FishingCatch = 206,
    JumpPrepare = 220,
    Jump = 221,
    JumpLand = 222,
    Bath = 800,
};

}  // namespace hollowmere
