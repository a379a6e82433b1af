/*
 * Holds the text of the credits and serves it to UICreditsWindow as two lists, one of groups of
 * rows and one of headings. A function for each group returns its rows, and CreditsGroups calls
 * these functions in a fixed order that CreditsHeadings follows with its titles. Nothing but
 * position ties the two lists together, so adding, removing or moving a group means changing the
 * headings in step. The texts are plain literals, not localization ids.
 */
#include "game/ui/windows/menus/UICreditsWindow.h"

// The credits name what was made and what it was made with. Each group keeps its place and its count of rows: the
// heading before it, pair rows (a part of the game and what it covers), centred lines and spaces.
namespace hollowmere {
namespace {

using Row = UICreditsWindow::Row;
using Group = UICreditsWindow::Group;

// Both texts are empty, which makes the row a gap. It stands inside a group to part its sections
// and at the end of many groups to part them from what follows, and it counts as a row like any
// other.
const Row SPACE{"", ""};

// Two pair rows with no closing SPACE. This group comes first and has no title of its own in
// CreditsHeadings.
Group Makers() { return {{"Game by", "Mirelight Games"}, {"Published by", "Brightmoor"}}; }

// The SPACE rows split the team into five sections. A first text may repeat, as in the four Pixel
// art rows, so the rows must stay an ordered list: a map keyed by the first text would keep only
// one of the four.
Group DevelopersTeam() {
    return {
        {"Game design", "Graveyard, church and village"},
        {"Story", "Quests and dialogues"},
        {"Balance", "Crafts, prices and techs"},
        {"Level design", "The first scenes"},
        {"Fights", "Lines, phases and squads"},
        {"Zombies", "Roles and work orders"},
        SPACE,
        {"Engine", "Scenes, drawing and sound"},
        {"Game code", "Systems and saves"},
        {"Interface", "Windows, menus and the HUD"},
        {"Navigation", "Paths and movement"},
        {"Tools", "Generators of art and sound"},
        SPACE,
        {"Pixel art", "Characters"},
        {"Pixel art", "Buildings and props"},
        {"Pixel art", "Nature and ground"},
        {"Pixel art", "Interface"},
        {"Animation", "Walks, work and fights"},
        {"Effects", "Fire, smoke and weather"},
        {"Lighting", "Day, night and seasons"},
        {"Music", "Menu and gameplay themes"},
        {"Sound", "Bells, steps and tools"},
        SPACE,
        {"Production", "Planning and builds"},
        {"Quality", "Tests and play tests"},
        SPACE,
        {"Community", "Mods and language packs"},
        {"Support", "Players' reports"},
        {"Localization", "Texts and fonts"},
        {"Accessibility", "Controls and reading"},
        SPACE,
    };
}

// One row for each language, with English marked as the original and the others as translations. A
// new language goes before SPACE, which has to stay last to keep the gap before the next heading.
Group Languages() {
    return {
        {"English", "Original texts"}, {"German", "Translation"},   {"French", "Translation"},
        {"Portuguese", "Translation"}, {"Spanish", "Translation"},  {"Russian", "Translation"},
        {"Polish", "Translation"},     {"Japanese", "Translation"}, {"Chinese", "Translation"},
        {"Korean", "Translation"},     {"Turkish", "Translation"},  SPACE,
    };
}

Group LanguageReview() {
    return {
        {"Terms", "Glossary of the game"},
        {"Consistency", "Names of items and places"},
        {"Length", "Texts that fit their boxes"},
        {"Fonts", "Characters of every script"},
        {"Markup", "Icons and keys in texts"},
        {"Testing", "Every language in play"},
        SPACE,
    };
}

// Rows with the same first text stand next to each other, so the three Icons rows read as one
// block. Their order here is the order in the list handed to the window.
Group ArtSupport() {
    return {
        {"Portraits", "Speakers"},
        {"Icons", "Items"},
        {"Icons", "Techs and talents"},
        {"Icons", "Keys and pads"},
        {"Tiles", "Ground and water"},
        {"Tiles", "Walls and fences"},
        {"Props", "Graves and furniture"},
        {"Props", "Workshops"},
        {"Characters", "Villagers"},
        {"Characters", "Zombies"},
        {"Logo", "Title and menu"},
        {"Backdrop", "The view of the main menu"},
        SPACE,
    };
}

Group QualityAssurance() { return {{"Functionality", "Every system"}, {"Compliance", "Every platform"}, SPACE}; }

// The second texts are left empty, so these are centred lines and not pairs, unlike the rows of
// QualityAssurance above.
Group QaLeads() {
    return {{"Test planning", ""}, {"Save testing", ""}, {"Input testing", ""}, {"Performance", ""}, SPACE};
}

// Builds centred lines from bare names, so that the empty second text is written once and not for
// each area. A name added to the list becomes a row by itself.
Group Testers() {
    List<Row> rows;
    for (const char* area :
         {"Graveyard", "Church", "Village", "Workshops", "Crafting", "Zombies", "Conveyors", "Building", "Trading",
          "Quests", "Dialogues", "Fights", "Weather", "Saves", "Menus", "Languages", "Controls"}) {
        rows.Add({area, ""});
    }
    // Added after the loop, so there is one gap at the end and not one behind each name: 17 areas
    // give 18 rows.
    rows.Add(SPACE);
    return rows;
}

Group Cast() {
    return {
        {"Keeper", "Main voice"},
        {"Bishop", "Voice"},
        {"Innkeeper", "Voice"},
        {"Pedlar", "Voice"},
        {"Blacksmith", "Voice"},
        {"Farmer", "Voice"},
        {"Carpenter", "Voice"},
        {"Astrologer", "Voice"},
        {"Donkey", "Bray"},
        {"Villagers", "Crowd"},
        {"Zombies", "Groans"},
        {"Wisp", "Whispers"},
        {"Ghosts", "Voices"},
        {"Merchants", "Voices"},
        {"Soldiers", "Voices"},
        {"Children", "Voices"},
        {"Narrator", "Voice"},
        {"Mumbling", "Speech without words"},
        SPACE,
    };
}

// Covers both the voices and the other sounds under a single heading, since there is no SPACE
// between them and only the one title in CreditsHeadings.
Group VoiceAndSound() {
    return {
        {"Direction", "Voice sessions"},
        {"Recording", "Voice sessions"},
        {"Editing", "Clips"},
        {"Timing", "Silences and lengths"},
        {"Mixing", "Voice levels"},
        {"Speech", "Mumble sounds"},
        {"Music", "Menu theme"},
        {"Music", "Gameplay themes"},
        {"Ambience", "Day and night"},
        {"Ambience", "Rain and wind"},
        {"Ambience", "Streams and fire"},
        {"Steps", "Grass, dirt, stone and wood"},
        {"Tools", "Axe, pickaxe, hammer, saw"},
        {"Interface", "Clicks and bells"},
        {"Work", "Chests and graves"},
        {"Mixer", "Snapshots and filters"},
        {"Mastering", "Loudness of every file"},
        SPACE,
    };
}

// Each area is written once with its tasks, and the loops below unfold it into pair rows that
// repeat the area. Legal with its three tasks becomes Legal and Contracts, Legal and Ratings,
// Legal and Licences. The 11 areas give 47 rows this way, and a task added to an area adds one
// more. No SPACE is added at the end.
Group PublishersTeam() {
    const std::pair<const char*, List<const char*>> areas[] = {
        {"Producing", {"Schedule", "Milestones", "Builds"}},
        {"Marketing", {"Trailers", "Store pages", "Screenshots", "Press", "Newsletters"}},
        {"Community", {"Forums", "Events", "Feedback", "Streams"}},
        {"Localization", {"Planning", "Vendors", "Reviews", "Fonts"}},
        {"Quality", {"Test plans", "Regressions", "Certification", "Compatibility", "Reports"}},
        {"Platforms", {"Desktop", "Consoles", "Handhelds", "Achievements", "Cloud saves", "Controllers"}},
        {"Business", {"Partners", "Bundles", "Sales", "Analytics", "Forecasts"}},
        {"Legal", {"Contracts", "Ratings", "Licences"}},
        {"Art", {"Key art", "Logos", "Banners", "Capsules"}},
        {"Events", {"Fairs", "Showcases", "Demos", "Festivals"}},
        {"Support", {"Tickets", "Refunds", "Save rescue", "Guides"}},
    };
    List<Row> rows;
    for (const auto& [area, tasks] : areas) {
        for (const char* task : tasks) rows.Add({area, task});
    }
    return rows;
}

// The line breaks sit inside a text, so a long list takes two lines and is still one row; the
// group has three. Neighbouring literals are joined with nothing between them, so the comma and
// the break at the end of the first one keep the names apart. The last row has an empty second
// text and is a centred line.
Group ThirdParty() {
    return {
        {"Libraries",
         "SDL2, libepoxy, Bullet, Recast, Detour, FreeType, HarfBuzz, OpenAL Soft,\n"
         "libsndfile, libyaml, nlohmann-json, zlib, fmt, oneTBB, Dear ImGui, libcurl, libzip, ENet"},
        {"Fonts", "DejaVu Sans and DejaVu Serif, with Unifont\nand WenQuanYi Zen Hei for the other scripts"},
        {"See ThirdPartyLicenses.txt in the game folder", ""},
    };
}

}  // namespace

// The groups are built on the first call and kept, so later calls return the same list and the
// reference stays good while the program runs. The order of the calls here decides each group's
// index, which the headings depend on.
const List<UICreditsWindow::Group>& UICreditsWindow::CreditsGroups() {
    static const List<Group> groups{Makers(),     DevelopersTeam(),   Languages(),      LanguageReview(),
                                    ArtSupport(), QualityAssurance(), QaLeads(),        Testers(),
                                    Cast(),       VoiceAndSound(),    PublishersTeam(), ThirdParty()};
    return groups;
}

// There are 11 titles for 12 groups, because the makers at index 0 have none. By their texts,
// title 0 belongs to group 1, the developers, and title 10 to group 11, the third-party software.
// A group inserted at index 3 therefore needs its title at index 2, or the titles after it no
// longer fit their groups.
const List<std::string>& UICreditsWindow::CreditsHeadings() {
    static const List<std::string> headings{
        "Mirelight Games:",
        "Localization:",
        "Language review:",
        "Art support:",
        "Quality assurance:",
        "QA Leads:",
        "Testers (Functionality & Compliance):",
        "Cast and Recorded at the Lantern Room:",
        "Voiceover:",
        "Brightmoor Publishing:",
        "Third-party software:",
    };
    return headings;
}

}  // namespace hollowmere
