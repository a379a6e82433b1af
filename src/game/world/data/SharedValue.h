#pragma once

#include "game/Prelude.h"

namespace hollowmere {

// Gives a plain value an identity, so that two records can hold the very same one.
template <class T>
class SharedValue : public Object, public T {};

}  // namespace hollowmere
