#include "game/town/Trading.h"

#include <cstdlib>

#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/tooltips/GameResDisplayConfig.h"

namespace hollowmere {

namespace {

constexpr int64_t BRONZE_PER_SILVER = 100;
constexpr int64_t BRONZE_PER_GOLD = 10000;

std::string MoneyIcon(std::string_view part, GameResIconType iconType) {
    const std::optional<GameResIconConfig> display = GameResDisplayConfig::GetConfigForRes(part, iconType);
    return UIExtensions::FontIcon(display ? std::string_view(display->iconName) : part);
}

}  // namespace

std::string Trading::FormatMoney(int value, bool printZero, std::string_view delimiter, GameResIconType iconType) {
    // Wide enough that the smallest int has a magnitude.
    const int64_t amount = std::llabs(static_cast<int64_t>(value));
    const int64_t gold = amount / BRONZE_PER_GOLD;
    const int64_t rest = amount % BRONZE_PER_GOLD;
    const int64_t silver = rest / BRONZE_PER_SILVER;
    const int64_t bronze = rest % BRONZE_PER_SILVER;

    std::string text = value < 0 ? "-" : "";
    if (gold > 0) text += MoneyIcon("gld", iconType) + Format("{0}", gold);
    if (gold >= 1 && (silver > 0 || bronze > 0)) text += delimiter;
    if (silver > 0) text += MoneyIcon("slv", iconType) + Format("{0}", silver);
    if (bronze > 0 && silver > 0) text += delimiter;
    if (bronze > 0) text += MoneyIcon("brz", iconType) + Format("{0}", bronze);
    if (text.empty() && printZero) text = MoneyIcon("brz", iconType) + "0";
    return text;
}

}  // namespace hollowmere
