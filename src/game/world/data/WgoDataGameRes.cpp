/*
 * Reads and changes the named values of a record. Reads go through GameResIfMade and do not make
 * the values, while changes go through GetGameRes, which makes them on first use, and then report
 * each touched id to OnGameResChanged.
 */
#include "game/world/data/WgoData.h"

namespace hollowmere {

float WgoData::GetGameRes(std::string_view resId) const { return GameResIfMade().Get(resId); }

int WgoData::GetGameResInt(std::string_view resId) const { return GameResIfMade().GetInt(resId); }

bool WgoData::IsGameResEmpty() const { return GameResIfMade().IsEmpty(); }

void WgoData::SetGameRes(std::string resId, float value) {
    GetGameRes().Set(resId, value);
    OnGameResChanged(resId);
}

void WgoData::AddGameRes(std::string resId, float value) {
    GetGameRes().Add(resId, value);
    OnGameResChanged(resId);
}

void WgoData::SubGameRes(std::string resId, float value) {
    GetGameRes().Sub(resId, value);
    OnGameResChanged(resId);
}

void WgoData::MultiplyGameRes(std::string resId, float value) {
    GetGameRes().Multiply(resId, value);
    OnGameResChanged(resId);
}

void WgoData::SetGameRes(const GameRes& other) {
    if (other.TypesList().IsEmpty()) return;  // not worth making the values for
    GetGameRes().Set(other);
    // The ids are reported after the whole set is written, so a listener that reads a second value
    // from the same set finds it already changed.
    for (const std::string& resId : other.TypesList()) OnGameResChanged(resId);
}

void WgoData::AddGameRes(const GameRes& other) {
    if (other.TypesList().IsEmpty()) return;
    GetGameRes().Add(other);
    for (const std::string& resId : other.TypesList()) OnGameResChanged(resId);
}

}  // namespace hollowmere
