#pragma once

namespace hollowmere {

// The pages of the character window.
enum class CharPage { Undefined = 0, Main = 1, TechTree = 2, Inspiration = 3, QuestTree = 4, Map = 5 };

}  // namespace hollowmere
