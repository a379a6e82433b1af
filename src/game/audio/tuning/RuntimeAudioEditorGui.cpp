/*
 * Draws the tuning window in immediate mode: a call both draws a control and returns its new
 * state, so layout, input and edits happen in one pass. The window stacks a header, a scrolled
 * list, a status line and the rows for saving and loading. List rows hand references into the live
 * configuration to sliders and text fields, which change the numbers in place, while the play and
 * stop buttons go to the preview object. Whatever has to survive from one pass to the next is kept
 * in members of the editor.
 */
#include "engine/ui/DevGui.h"
#include "game/audio/tuning/RuntimeAudioEditor.h"

namespace hollowmere {

using namespace DevGui;

namespace {

constexpr const char* WINDOW_TITLE = "Audio Editor";
constexpr float TITLE_HEIGHT = 35;
// Space kept free below the list for the status line and the two rows of buttons; the scroll view
// gets it as a negative height.
constexpr float FOOTER_HEIGHT = 100;
// The smallest slider movement that counts as an edit. A smaller difference, such as rounding in
// the slider, leaves the stored number alone.
constexpr float SLIDER_STEP = 0.0001f;

const Style WINDOW{.background = Color(0.15f, 0.15f, 0.18f, 0.98f)};
const Style HEADER{.textColor = Color(1, 1, 1), .fontSize = 18, .bold = true};
const Style ACTIVE_TAB{Color(0.3f, 0.5f, 0.7f), Color(1, 1, 1), 13, true};
const Style INACTIVE_TAB{Color(0.25f, 0.25f, 0.28f), Color(0.7f, 0.7f, 0.7f), 13};
const Style ITEM{.background = Color(0.22f, 0.22f, 0.25f)};
const Style ITEM_PLAYING{.background = Color(0.15f, 0.35f, 0.2f)};
const Style SAMPLE{.background = Color(0.18f, 0.18f, 0.21f)};
const Style SAMPLE_PLAYING{.background = Color(0.12f, 0.3f, 0.18f)};
const Style LABEL{.textColor = Color(0.9f, 0.9f, 0.9f), .fontSize = 12};
const Style SMALL_BUTTON{.fontSize = 14, .fixedSize = {28, 22}};
const Style FOLDOUT{.textColor = Color(0.85f, 0.85f, 0.85f), .fontSize = 13, .bold = true};
const Style STATUS{.textColor = Color(0.5f, 1, 0.5f), .fontSize = 11};
const Style STATUS_ERROR{.textColor = Color(1, 0.5f, 0.5f), .fontSize = 11};
const Style SEARCH{.fontSize = 12};
const Style VALUE_FIELD{.fontSize = 11};

// A slider and a field for one number; typing wins over sliding.
void ValueControl(const std::string& label, float& value, float min, float max, float sliderWidth) {
    Label(label, {38, 0}, LABEL);
    const float slid = DevGui::Slider(label, value, min, max, sliderWidth);
    // Only the text is cut to three decimals. A value of 0.12345 is shown as 0.123, and as long as
    // the text comes back unchanged the stored number keeps its full precision.
    const std::string shown = Format("{0:F3}", value);
    const std::string typed = DevGui::TextField(label + " text", shown, {48, 18}, VALUE_FIELD);

    float parsed = 0;
    // A comma is turned into a point first, so 0,5 and 0.5 mean the same. Half-typed text that
    // does not parse, or a number that is not finite, falls through to the slider test.
    if (typed != shown && Strings::TryParse(Strings::Replace(typed, ",", "."), parsed) && std::isfinite(parsed)) {
        // Typed numbers are held to the slider's range: 7 in a pitch field from -3 to 3 becomes 3.
        value = Math::Clamp(parsed, min, max);
    } else if (std::abs(slid - value) > SLIDER_STEP) {
        value = slid;
    }
}

// Serves samples and tracks alike, as both have a clip, volume, pitch, panning and an instance id.
// An empty name is replaced by that of the clip; samples rely on this, while tracks pass their id.
template <class SampleOrTrack>
void DrawClipRow(SampleOrTrack& entry, std::string name, bool isPlaying, const std::function<void()>& play) {
    if (name.empty()) name = entry.clip ? entry.clip->Name() : "(no clip)";
    // The labels inside repeat from row to row, so the box is identified by the instance id and
    // not by a name that two entries may share.
    Box(ToString(entry.InstanceId()), isPlaying ? SAMPLE_PLAYING : SAMPLE, [&] {
        Row([&] {
            Space(20);
            if (DevGui::Button("▶", {}, SMALL_BUTTON)) play();
            Label(name, {150, 0}, LABEL);
            ValueControl("Vol:", entry.volume, 0, 1, 60);
            ValueControl("Pitch:", entry.pitch, -3, 3, 60);
            ValueControl("Pan:", entry.panning, -1, 1, 50);
        });
    });
}

}  // namespace

void RuntimeAudioEditor::OnGui() {
    if (!isVisible) return;
    DevGui::Window(WINDOW_TITLE, windowRect, TITLE_HEIGHT, WINDOW, [&] {
        DrawHeader();
        // Each tab has its own scroll position, so coming back to a tab shows the same place in
        // its list.
        Vector2& scroll = currentTab == Tab::Sounds ? soundsScroll : playlistsScroll;
        ScrollView("List", scroll, {0, -FOOTER_HEIGHT}, [&] { DrawList(); });
        Label(statusMessage, {0, 16}, statusIsError ? STATUS_ERROR : STATUS);
        Row([&] { DrawSaveRow(); });
        Row([&] { DrawLoadRow(); });
    });
}

void RuntimeAudioEditor::DrawHeader() {
    Row([&] {
        Label(WINDOW_TITLE, {0, TITLE_HEIGHT}, HEADER);
        AlignRight(40);
        // OnGui tests the flag only at its start, so the rest of the window is still drawn in this
        // pass and it disappears with the next.
        if (DevGui::Button("✕", {30, 25})) isVisible = false;
    });
    Row([&] {
        for (const auto& [title, tab] : {std::pair{"Sounds", Tab::Sounds}, {"Playlists", Tab::Playlists}}) {
            // The header is drawn before OnGui picks the scroll position and the list, so a click
            // shows the other tab's list in the same pass; the button colours follow in the next.
            if (DevGui::Button(title, {150, 28}, tab == currentTab ? ACTIVE_TAB : INACTIVE_TAB)) currentTab = tab;
        }
    });
    Row([&] {
        Label("Search:", {50, 0}, LABEL);
        searchText = DevGui::TextField("Search", searchText, {0, 22}, SEARCH);
    });
}

void RuntimeAudioEditor::DrawList() {
    // Compares the id alone, so the names of clips and tracks inside an entry are not searched.
    const auto isFound = [&](const auto& entry) { return Strings::ContainsIgnoreCase(entry->id, searchText); };
    if (currentTab == Tab::Sounds) {
        for (const Ref<Sound>& sound : config->sounds.FindAll(isFound)) DrawSound(sound);
    } else {
        for (const Ref<Playlist>& playlist : config->playlists.FindAll(isFound)) DrawPlaylist(playlist);
    }
}

void RuntimeAudioEditor::DrawSound(const Ref<Sound>& sound) {
    Box(ToString(sound->InstanceId()), preview->IsPlaying(sound) ? ITEM_PLAYING : ITEM, [&] {
        Row([&] {
            DrawTitle(sound->id, expandedSounds, [&] { preview->PlaySound(sound); });
            ValueControl("Vol:", sound->volume, 0, 1, 100);
            ValueControl("Pan:", sound->panning, -1, 1, 80);
        });
        // Leaves only the box's lambda: a collapsed sound ends after its title row, and the sounds
        // after it are still drawn.
        if (!expandedSounds.Contains(sound->id)) return;
        for (const Ref<Sample>& sample : sound->samples) {
            DrawClipRow(*sample, "", preview->IsPlaying(sample), [&] { preview->PlaySample(sound, sample); });
        }
    });
}

void RuntimeAudioEditor::DrawPlaylist(const Ref<Playlist>& playlist) {
    Box(ToString(playlist->InstanceId()), preview->IsPlaying(playlist) ? ITEM_PLAYING : ITEM, [&] {
        Row([&] {
            // Open playlists have a set of their own, so a sound and a playlist that share an id
            // do not open together.
            DrawTitle(playlist->id, expandedPlaylists, [&] { preview->PlayPlaylist(playlist); });
            ValueControl("Vol:", playlist->volume, 0, 1, 120);
        });
        if (!expandedPlaylists.Contains(playlist->id)) return;
        for (const Ref<Track>& track : playlist->tracks) {
            DrawClipRow(*track, track->id, preview->IsPlaying(track), [&] { preview->PlayTrack(playlist, track); });
        }
    });
}

void RuntimeAudioEditor::DrawTitle(const std::string& id, OrderedSet<std::string>& expanded,
                                   const std::function<void()>& play) {
    // Toggles in one expression. Remove tells whether the id was there: an open item is closed by
    // it, and only an absent id goes on to be added.
    if (DevGui::Button(expanded.Contains(id) ? "▼" : "►", {}, SMALL_BUTTON) && !expanded.Remove(id)) expanded.Add(id);
    if (DevGui::Button("▶", {}, SMALL_BUTTON)) play();
    // The call names no item, so the stop button of any row ends the current preview.
    if (DevGui::Button("■", {}, SMALL_BUTTON)) preview->StopPreview();
    Label(id, {200, 0}, FOLDOUT);
}

void RuntimeAudioEditor::DrawSaveRow() {
    Label("Save as:", {55, 0}, LABEL);
    configName = DevGui::TextField("Name", configName, {200, 22});
    if (DevGui::Button("Save", {70, 24})) SaveConfig();
    AlignRight(225);
    if (DevGui::Button("Apply Loaded", {100, 24})) ApplyLoadedConfig();
    if (DevGui::Button("Reset to Original", {115, 24})) ResetToOriginal();
}

void RuntimeAudioEditor::DrawLoadRow() {
    Label("Load:", {55, 0}, LABEL);
    // An empty list must not reach the button below, which indexes the list and takes a remainder
    // by its count.
    if (configFiles.IsEmpty()) {
        Label("(no configs)", {200, 0}, LABEL);
    } else if (DevGui::Button(configFiles[selectedConfigIndex] + " ▾", {200, 22})) {
        // Steps through the files one click at a time and wraps around: with three files, index 2
        // is followed by 0.
        selectedConfigIndex = (selectedConfigIndex + 1) % configFiles.Count();
    }
    // Drawn for an empty list too, so LoadConfig can be called when there is no file to select.
    if (DevGui::Button("Load", {70, 24})) LoadConfig();
    if (DevGui::Button("↻", {28, 24})) RefreshConfigList();
    AlignRight(85);
    if (DevGui::Button("Open Folder", {85, 24})) OpenConfigsFolder();
}

}  // namespace hollowmere
