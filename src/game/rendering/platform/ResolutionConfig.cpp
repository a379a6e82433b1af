/*
 * Keeps the resolutions that the game offers and the one in force, each a screen size with a pixel
 * size that divides it into game pixels. InitAvailableResolutions filters the display's modes into
 * a list for the run; while that list is empty, Resolutions() hands out the fixed table, so
 * lookups have rows to search. Lookups match by size and suffix or by size alone, and
 * SetResolution uses them to choose currentResolution, which the size and scale getters read. The
 * list and the choice are shared state and are dropped together when the run stops.
 */
#include "game/rendering/platform/ResolutionConfig.h"

#include <climits>
#include <set>

#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/reflect/Reflect.h"
#include "game/diagnostics/DevUtils.h"
#include "game/rendering/platform/SwitchDisplayResolution.h"

namespace hollowmere {
namespace {

constexpr const char* TYPE_NAME = "ResolutionConfig";

// The suffix is more than a label: it tells apart two rows of one size, such as 2560x1440 at pixel
// sizes 2 and 3.
struct HardcodedRow {
    int width;
    int height;
    int pixelSize;
    const char* suffix;
};

// The preferred variants, in the order in which the settings offer them.
constexpr HardcodedRow HARDCODED_ROWS[] = {
    {1920, 1080, 2, ""},     {2560, 1440, 2, "(x2)"}, {2560, 1440, 3, "(x3)"}, {3840, 2160, 4, ""},
    {1280, 720, 2, ""},      {1280, 800, 2, ""},      {2560, 1600, 2, ""},     {1366, 768, 2, ""},
    {1920, 1200, 2, ""},     {1600, 900, 2, ""},      {1360, 768, 2, ""},      {1440, 900, 2, ""},
    {1680, 1050, 2, ""},     {2880, 1800, 3, ""},     {1280, 1024, 2, ""},     {1920, 1440, 2, "(x2)"},
    {1920, 1440, 3, "(x3)"}, {1280, 768, 2, ""},      {1280, 960, 2, ""},      {1440, 1080, 2, ""},
    {1600, 1024, 2, ""},     {1600, 1200, 2, ""},     {2560, 1080, 2, ""},     {3440, 1440, 3, "(x3)"},
    {3840, 1600, 3, "(x3)"}, {5120, 2160, 4, ""},     {3840, 1080, 3, "(x3)"}, {5120, 1440, 4, ""},
};

List<Ref<ResolutionConfig>> MakeHardcodedList() {
    List<Ref<ResolutionConfig>> list;
    for (const HardcodedRow& row : HARDCODED_ROWS) {
        list.Add(New<ResolutionConfig>(row.width, row.height, row.pixelSize, std::string(row.suffix)));
    }
    return list;
}

// Counts how many whole times the smallest UI layout fits the screen, taking the tighter
// direction. A screen 3.5 times the minimum width but only twice the minimum height gets 2.
// Screens below the minimum still get 1, never 0.
int UiScaleOf(int screenWidth, int screenHeight) {
    const int byWidth = screenWidth / ResolutionConfig::SMALL_UI_MIN_WIDTH;
    const int byHeight = screenHeight / ResolutionConfig::SMALL_UI_MIN_HEIGHT;
    return Math::Max(1, Math::Min(byWidth, byHeight));
}

// Width has a lower and an upper limit, height only a lower one.
bool IsListable(const DisplayMode& mode) {
    return mode.width >= ResolutionConfig::MIN_SCREEN_WIDTH && mode.height >= ResolutionConfig::MIN_SCREEN_HEIGHT &&
           mode.width <= ResolutionConfig::MAX_SCREEN_WIDTH;
}

// A screen smaller than every listed size: the sizes of its own that a window of the game can be drawn in.
bool FitsASmallScreen(const DisplayMode& mode, const DisplayMode& desktop) {
    return mode.width >= ResolutionConfig::SMALL_UI_MIN_WIDTH && mode.height >= ResolutionConfig::SMALL_UI_MIN_HEIGHT &&
           mode.width <= desktop.width && mode.height <= desktop.height;
}

// The pixel size is left out on purpose: a config with an outdated pixel size still finds its row.
// Two variants of one size therefore need different suffixes, or the second is rejected as a
// duplicate.
bool SameSizeAndSuffix(const ResolutionConfig& a, const ResolutionConfig& b) {
    return a.width == b.width && a.height == b.height && a.customAdditinalString == b.customAdditinalString;
}

}  // namespace

REFLECT(ResolutionConfig, Object) {
    FIELD(width);
    FIELD(height);
    FIELD(pixelSize);
    FIELD(customAdditinalString);
}

// For sizes without a table row: the pixel size comes from the height and the suffix stays empty.
void ResolutionConfig::Construct(int screenWidth, int screenHeight) {
    Construct(screenWidth, screenHeight, GetPixelSize(screenWidth, screenHeight), {});
}

void ResolutionConfig::Construct(int screenWidth, int screenHeight, int screenPixelSize, std::string suffix) {
    width = screenWidth;
    height = screenHeight;
    pixelSize = screenPixelSize;
    customAdditinalString = std::move(suffix);
}

int ResolutionConfig::UiScale() const { return UiScaleOf(width, height); }

Ref<ResolutionConfig> ResolutionConfig::Copy() const {
    return New<ResolutionConfig>(width, height, pixelSize, customAdditinalString);
}

std::string ResolutionConfig::GetResolutionName() const {
    return Format("{0}x{1}{2}", width, height, customAdditinalString);
}

std::string ResolutionConfig::GetInfo() const {
    return Format(
        "Resolution: [{0}x{1}] PixelSize: [{2}] UiScale: [{3}] windowSizeType:[{4}] customAdditinalString:[{5}]", width,
        height, pixelSize, UiScale(), WindowSizeType(), customAdditinalString);
}

std::string ResolutionConfig::ToString() const { return "[" + GetInfo() + "]"; }

// The width in game pixels, rounded down. 1920x1080 at pixel size 2 is 960 wide; 2560x1440 at 3 is
// 853. Before a resolution is chosen, the window and the developer setting stand in.
int ResolutionConfig::Width() {
    if (currentResolution) return currentResolution->width / currentResolution->pixelSize;
    return Screen::Width() / DevUtils::PixelSize();
}

int ResolutionConfig::Height() {
    if (currentResolution) return currentResolution->height / currentResolution->pixelSize;
    return Screen::Height() / DevUtils::PixelSize();
}

int ResolutionConfig::PixelSize() { return currentResolution ? currentResolution->pixelSize : DevUtils::PixelSize(); }

// Built at the first call and kept from then on. The rows are shared, which is why
// InitAvailableResolutions copies them before listing them.
const List<Ref<ResolutionConfig>>& ResolutionConfig::HardcodedResolutions() {
    static const List<Ref<ResolutionConfig>> list = MakeHardcodedList();
    return list;
}

// Never empty, since the fixed table has rows; GetResolutionConfigByIndex relies on that. The same
// index can mean another row once the available list has been filled, so don't keep indices across
// InitAvailableResolutions.
const List<Ref<ResolutionConfig>>& ResolutionConfig::Resolutions() {
    return availableResolutions.IsEmpty() ? HardcodedResolutions() : availableResolutions;
}

// Only the height counts. Up to 1440 lines the pixel size is 2; above that it rounds up so that no
// more than 540 game lines remain: 2160 gives 4, and 1600 gives 2.96, so 3. A table row may differ
// from this rule, as 2560x1600 does with 2.
int ResolutionConfig::GetPixelSize(int, int screenHeight) {
    if (screenHeight < MIN_SCREEN_HEIGHT) return 1;
    if (screenHeight <= 1440) return 2;
    return Math::CeilToInt(static_cast<float>(screenHeight) / 540.0f);
}

// The layout is Small for every screen, and the pixel size passed in has no influence; just the
// scale varies.
void ResolutionConfig::GetUiLayout(int screenWidth, int screenHeight, int, int& uiScale,
                                   UIWindowSizeType& windowSizeType) {
    windowSizeType = UIWindowSizeType::Small;
    uiScale = UiScaleOf(screenWidth, screenHeight);
}

float ResolutionConfig::GetUiScaleFactor() {
    if (currentResolution && currentResolution->height > 0) return static_cast<float>(currentResolution->UiScale());
    return static_cast<float>(UiScaleOf(Screen::Width(), Screen::Height()));
}

// Compares the size in game pixels, not screen pixels, so a larger pixel size can bring a big
// screen back under the limits. With no resolution chosen the answer is false.
bool ResolutionConfig::UseViewScaleX2() {
    return currentResolution && (Width() > VIEW_X1_MAX_WIDTH || Height() > VIEW_X1_MAX_HEIGHT);
}

// Exactly 2:1 is not ultra-wide. 2560x1080 has a ratio of 2.37 and is, 1920x1080 with 1.78 is not.
// The height must not be zero.
bool ResolutionConfig::IsUltraWide(DisplayMode mode) {
    return static_cast<float>(mode.width) / static_cast<float>(mode.height) > 2.0f;
}

void ResolutionConfig::InitAvailableResolutions() { InitAvailableResolutions(Screen::DisplayModes()); }

void ResolutionConfig::InitAvailableResolutions(const std::vector<DisplayMode>& modes) {
    // Only the first call of a run reads the modes; later ones return at once, whatever modes they
    // pass.
    if (isInitialized) return;
    isInitialized = true;
    ForgetWhenTheRunStops();
    // A resolution set before this point is discarded, so SetResolution has to come after the list
    // is read.
    currentResolution = nullptr;
    availableResolutions.Clear();

    for (const DisplayMode& mode : modes) {
        Log::Message("  Processing resolution [{0}x{1}]", mode.width, mode.height);
        if (!IsListable(mode)) continue;
        // One mode can yield several rows: 2560x1440 matches both its (x2) and its (x3) variant. A
        // display that reports the size again for another refresh rate yields them again, and
        // TryAddAvailableResolution turns the repeats away.
        const List<Ref<ResolutionConfig>> variants = HardcodedResolutions().FindAll(
            [&](const Ref<ResolutionConfig>& row) { return row->width == mode.width && row->height == mode.height; });
        if (variants.IsEmpty()) {
            // A listable size that the table doesn't know, say 2048x1152, gets its pixel size from
            // GetPixelSize, here 2.
            TryAddAvailableResolution(New<ResolutionConfig>(mode.width, mode.height));
            continue;
        }
        for (const Ref<ResolutionConfig>& variant : variants) TryAddAvailableResolution(variant->Copy());
    }
    // Below the smallest listed size the row offers what fits the screen, smallest first, and never a window that the
    // screen cannot hold.
    if (!availableResolutions.IsEmpty()) return;
    const DisplayMode desktop = Screen::DesktopMode();
    // The desktop size goes in unchecked, so the list gets at least one row even when no mode
    // passes the test below. The set also sorts by width, then height.
    std::set<std::pair<int, int>> sizes = {{desktop.width, desktop.height}};  // one row for each refresh rate's mode
    for (const DisplayMode& mode : modes) {
        if (FitsASmallScreen(mode, desktop)) sizes.emplace(mode.width, mode.height);
    }
    for (const auto& [width, height] : sizes) TryAddAvailableResolution(New<ResolutionConfig>(width, height));
}

// Once set, the list and the resolution chosen from it go back to nothing when the run stops, also where a run chose
// a resolution without reading the screen's modes.
void ResolutionConfig::ForgetWhenTheRunStops() {
    // Removing before adding keeps the handler registered once, however often this is called:
    // InitAvailableResolutions and both SetResolution overloads call it.
    Application::OnStopped.Remove(Unowned, &ForgetAvailableResolutions);
    Application::OnStopped.Add(Unowned, &ForgetAvailableResolutions);
}

void ResolutionConfig::ForgetAvailableResolutions() {
    Application::OnStopped.Remove(Unowned, &ForgetAvailableResolutions);
    // Clearing the flag lets the next run read the display's modes again.
    isInitialized = false;
    availableResolutions.Clear();
    currentResolution = nullptr;
}

// Takes the given object into the list without copying it, so callers pass a fresh one or a copy.
// Returns false for a size and suffix already listed.
bool ResolutionConfig::TryAddAvailableResolution(const Ref<ResolutionConfig>& config) {
    const bool known =
        availableResolutions.Any([&](const Ref<ResolutionConfig>& row) { return SameSizeAndSuffix(*row, *config); });
    if (known) {
        Log::Warning("Resolution with parameters " + config->GetInfo() + " already exist");
        return false;
    }
    Log::Message("AddResolution [{0}x{1}] size:[{2}]", config->width, config->height, config->WindowSizeType());
    availableResolutions.Add(config);
    return true;
}

List<std::string> ResolutionConfig::GetResolutionsStringArray(const List<Ref<ResolutionConfig>>& rows) {
    List<std::string> names;
    for (const Ref<ResolutionConfig>& row : rows) names.Add(row->GetResolutionName());
    return names;
}

// The row runs from the smallest size to the largest, whatever order the display lists its modes in; the variants of
// one size keep their order.
List<Ref<ResolutionConfig>> ResolutionConfig::ResolutionsWith(const Ref<ResolutionConfig>& current) {
    List<Ref<ResolutionConfig>> rows = Resolutions();
    rows.SortBy([](const Ref<ResolutionConfig>& row) { return std::pair(row->width, row->height); });
    if (!current || !current->IsValid() || FindResolutionConfigIndex(current) >= 0) return rows;
    // Finds the first row that is larger by width, then height, and inserts before it. With no
    // larger row the new one goes to the end.
    const int larger = rows.FindIndex([&](const Ref<ResolutionConfig>& row) {
        return row->width > current->width || (row->width == current->width && row->height > current->height);
    });
    rows.Insert(larger >= 0 ? larger : rows.Count(), current->Copy());
    return rows;
}

Ref<ResolutionConfig> ResolutionConfig::GetResolutionConfigByIndex(int index) {
    const List<Ref<ResolutionConfig>>& rows = Resolutions();
    if (index >= 0 && index < rows.Count()) return rows[index];
    Log::Error("Cannot find {0} by index [{1}]", TYPE_NAME, index);
    // A bad index is logged and answered with the first row, not with null.
    return rows[0];
}

int ResolutionConfig::FindResolutionConfigIndex(const Ref<ResolutionConfig>& config) {
    if (!config) return -1;
    const List<Ref<ResolutionConfig>>& rows = Resolutions();
    for (int i = 0; i < rows.Count(); ++i) {
        if (SameSizeAndSuffix(*rows[i], *config)) return i;
    }
    return -1;
}

// Ignores suffixes and returns the first row of that size. In the fixed table 2560x1440 therefore
// means the (x2) variant, because it stands before (x3).
int ResolutionConfig::FindResolutionConfigIndex(int screenWidth, int screenHeight) {
    Log::Message("call [FindResolutionConfigIndex] in [{0}] width:[{1}] height:[{2}]", TYPE_NAME, screenWidth,
                 screenHeight);
    const List<Ref<ResolutionConfig>>& rows = Resolutions();
    for (int i = 0; i < rows.Count(); ++i) {
        Log::Message("{0}: trying to find res [{1}x{2}]. Checking: {3}", TYPE_NAME, screenWidth, screenHeight,
                     rows[i]->GetResolutionName());
        if (rows[i]->width == screenWidth && rows[i]->height == screenHeight) return i;
    }
    return -1;
}

int ResolutionConfig::FindClosestResolutionConfigIndex(int screenWidth, int screenHeight) {
    int best = 0;
    int bestWidthDistance = INT_MAX;
    int bestHeightDistance = INT_MAX;
    const List<Ref<ResolutionConfig>>& rows = Resolutions();
    for (int i = 0; i < rows.Count(); ++i) {
        const int widthDistance = std::abs(rows[i]->width - screenWidth);
        const int heightDistance = std::abs(rows[i]->height - screenHeight);
        // A row must be at least as close in both directions; a later row wins a tie.
        if (widthDistance > bestWidthDistance || heightDistance > bestHeightDistance) continue;
        best = i;
        bestWidthDistance = widthDistance;
        bestHeightDistance = heightDistance;
    }
    return best;
}

// On a hit, config is a copy that the caller may change; on a miss it is set to null, whatever it
// held before.
bool ResolutionConfig::TryGetListedResolution(int screenWidth, int screenHeight, Ref<ResolutionConfig>& config) {
    const Ref<ResolutionConfig> row = Resolutions().Find([&](const Ref<ResolutionConfig>& candidate) {
        return candidate->width == screenWidth && candidate->height == screenHeight;
    });
    config = row ? row->Copy() : nullptr;
    return static_cast<bool>(row);
}

int ResolutionConfig::ResolvePixelSize(int screenWidth, int screenHeight) {
    Ref<ResolutionConfig> row;
    return TryGetListedResolution(screenWidth, screenHeight, row) ? row->pixelSize
                                                                  : GetPixelSize(screenWidth, screenHeight);
}

int ResolutionConfig::ResolvePixelSize(const Ref<ResolutionConfig>& config) {
    // The exact variant is tried first. For 2560x1440 with suffix (x3) this gives 3, where a
    // search by size alone would stop at (x2) and give 2.
    const int index = FindResolutionConfigIndex(config);
    if (index >= 0) return Resolutions()[index]->pixelSize;
    return ResolvePixelSize(config->width, config->height);
}

Ref<ResolutionConfig> ResolutionConfig::GetOptimalResolution() {
    const DisplayMode display = Screen::CurrentMode();
    return GetOptimalResolution(display.width, display.height);
}

// An exact match wins at once; otherwise the row with the largest area that fits in both
// directions is taken, the earlier one on a tie. In the fixed table, a 3000x1200 display gets
// 2560x1080, whose area beats that of 1920x1200. If no row fits, the native size itself is used
// with a derived pixel size. Sizes below 1 are replaced by the window's.
Ref<ResolutionConfig> ResolutionConfig::GetOptimalResolution(int nativeWidth, int nativeHeight) {
    if (nativeWidth < 1 || nativeHeight < 1) {
        nativeWidth = Screen::Width();
        nativeHeight = Screen::Height();
    }
    Ref<ResolutionConfig> largestFitting;
    int largestArea = 0;
    for (const Ref<ResolutionConfig>& row : Resolutions()) {
        if (row->width == nativeWidth && row->height == nativeHeight) return row->Copy();
        if (row->width > nativeWidth || row->height > nativeHeight) continue;
        const int area = row->width * row->height;
        if (area <= largestArea) continue;
        largestFitting = row;
        largestArea = area;
    }
    return largestFitting ? largestFitting->Copy() : New<ResolutionConfig>(nativeWidth, nativeHeight);
}

void ResolutionConfig::SetResolution(const Ref<ResolutionConfig>& config) {
    if (!config) {
        currentResolution = nullptr;
        return;
    }
    // Registered here as well, since a run can choose a resolution without ever calling
    // InitAvailableResolutions.
    ForgetWhenTheRunStops();
    const int byConfig = FindResolutionConfigIndex(config);
    if (byConfig >= 0) {
        // The listed row replaces the given config, including its pixel size, which the match
        // didn't compare.
        currentResolution = Resolutions()[byConfig]->Copy();
        Log::Message("ResolutionConfig: Set resolution by config [" + currentResolution->GetInfo() + "]");
        return;
    }
    // Catches a config whose suffix is unknown or missing: 2560x1440 without one becomes the first
    // listed variant of that size.
    const int bySize = FindResolutionConfigIndex(config->width, config->height);
    if (bySize >= 0) {
        currentResolution = Resolutions()[bySize]->Copy();
        Log::Message("ResolutionConfig: Set resolution by size [" + currentResolution->GetInfo() + "]");
        return;
    }
    currentResolution = config->Copy();
    // An unlisted size is accepted as it is, and its own pixel size survives if it is at least 1
    // and the height reaches the minimum. Otherwise the height decides, which gives 1 below the
    // minimum.
    const bool keepsPixelSize = currentResolution->height >= MIN_SCREEN_HEIGHT && currentResolution->pixelSize >= 1;
    if (!keepsPixelSize) currentResolution->pixelSize = GetPixelSize(config->width, config->height);
    Log::Message("ResolutionConfig: Set normalized custom resolution [" + currentResolution->GetInfo() + "]");
}

void ResolutionConfig::SetResolution(IntVector2 size) {
    ForgetWhenTheRunStops();
    const int index = FindResolutionConfigIndex(size.x, size.y);
    if (index >= 0) {
        currentResolution = Resolutions()[index]->Copy();
        Log::Message("ResolutionConfig: Set resolution [" + currentResolution->GetInfo() + "]");
        return;
    }
    // Unlike the overload for a config, this one doesn't accept an unlisted size: the nearest
    // listed row takes its place, with a warning.
    currentResolution = Resolutions()[FindClosestResolutionConfigIndex(size.x, size.y)];
    Log::Warning("{0}:cannot find resolution [{1}] in {2}. Applied closest one [{3}]", TYPE_NAME, size.ToString(),
                 "Resolutions", currentResolution->ToString());
}

// Asks three sources in turn: the window, the desktop mode, then the current mode. Each is used
// only if the one before gave no positive size. On failure both outputs are 0.
bool ResolutionConfig::TryGetWindowDisplaySize(int& displayWidth, int& displayHeight) {
    displayWidth = Screen::Width();
    displayHeight = Screen::Height();
    if (displayWidth < 1 || displayHeight < 1) {
        const DisplayMode desktop = Screen::DesktopMode();
        displayWidth = desktop.width;
        displayHeight = desktop.height;
    }
    if (displayWidth <= 0 || displayHeight <= 0) {
        const DisplayMode current = Screen::CurrentMode();
        displayWidth = current.width;
        displayHeight = current.height;
    }
    if (displayWidth > 0 && displayHeight > 0) return true;
    displayWidth = 0;
    displayHeight = 0;
    return false;
}

// Of the desktop and current modes, the one with fewer lines wins: a 2560x1440 desktop with a
// current mode of 1920x1080 gives 1920x1080. Returns false if neither has a usable size.
bool ResolutionConfig::TryGetNativeDisplaySize(int& displayWidth, int& displayHeight) {
    displayWidth = 0;
    displayHeight = 0;
    const DisplayMode desktop = Screen::DesktopMode();
    ConsiderNativeDisplaySize(desktop.width, desktop.height, displayWidth, displayHeight);
    const DisplayMode current = Screen::CurrentMode();
    ConsiderNativeDisplaySize(current.width, current.height, displayWidth, displayHeight);
    return displayWidth > 0 && displayHeight > 0;
}

void ResolutionConfig::ConsiderNativeDisplaySize(int candidateWidth, int candidateHeight, int& displayWidth,
                                                 int& displayHeight) {
    if (candidateWidth <= 0 || candidateHeight <= 0) return;
    // A height of 0 means that nothing has been taken yet. On equal heights the earlier candidate
    // stays, so the desktop mode has precedence.
    if (displayHeight > 0 && candidateHeight >= displayHeight) return;
    displayWidth = candidateWidth;
    displayHeight = candidateHeight;
}

bool ResolutionConfig::IsDisplayBelowMinimum() {
    int nativeWidth = 0;
    int nativeHeight = 0;
    // A display of unknown size is not reported as too small.
    if (!TryGetNativeDisplaySize(nativeWidth, nativeHeight)) return false;
    Log::Message("{0}: native display [{1}x{2}], minimum [{3}x{4}]", TYPE_NAME, nativeWidth, nativeHeight,
                 MIN_SCREEN_WIDTH, MIN_SCREEN_HEIGHT);
    return nativeHeight < MIN_SCREEN_HEIGHT;
}

Ref<ResolutionConfig> ResolutionConfig::CreateSwitchResolutionConfig() {
    int consoleWidth = 0;
    int consoleHeight = 0;
    const bool reported = SwitchDisplayResolution::TryGet(consoleWidth, consoleHeight);
    // The console's own size is used only up to the minimum height; a taller or unreported one
    // gets the minimum size instead.
    if (reported && consoleHeight >= 1 && consoleHeight <= MIN_SCREEN_HEIGHT) {
        return New<ResolutionConfig>(consoleWidth, consoleHeight);
    }
    return New<ResolutionConfig>(MIN_SCREEN_WIDTH, MIN_SCREEN_HEIGHT);
}

void ResolutionConfig::LogCurrentResolutionConfig() {
    if (!currentResolution) {
        Log::Warning("ResolutionConfig: currentResolution is null");
        return;
    }
    Log::Message("{0} current config: {1}", TYPE_NAME, currentResolution->ToString());
}

}  // namespace hollowmere
