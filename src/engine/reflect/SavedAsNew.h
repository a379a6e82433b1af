#pragma once

#include "engine/core/Ref.h"

namespace engine {

// Marks a handle to an object that its owner makes only when it is first needed. Where such a field holds none, a
// save holds a new object of the field's class in its place, so that the bytes are those of an owner that had made
// it at once. A reader makes such a part only when it holds more than a new one or owns an object: otherwise the field
// is left empty, and any other handle to the part finds none. A part that several owners share is saved as shared,
// but read as none by each when it is no more than new.
//
//     FIELD(craftComponent).Marked(SAVED_AS_NEW_WHEN_EMPTY);
inline constexpr const char* SAVED_AS_NEW_WHEN_EMPTY = "saved as new when empty";

// Whether each saved field of the object holds what that of a new object of its exact class holds, and so on through
// the objects that it owns: saved in its place, a new one would give the same bytes. False for a class that cannot
// be created. Any thread may ask.
bool HoldsOnlyWhatANewOneHolds(const Object& object);
// The same, and it refers to no object that it owns, so nothing that it names is still to be read.
bool HoldsOnlyWhatANewOneHoldsAndOwnsNothing(const Object& object);

}  // namespace engine
