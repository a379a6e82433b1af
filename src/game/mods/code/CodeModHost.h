#pragma once

#include "game/mods/code/CodeModLoadPhase.h"
#include "game/mods/code/CodeModRecord.h"

namespace MirelightTechnology {

struct CodeModLayout;

// Finds the code mods of the local folder and the workshop, keeps one record per mod, decides which run, loads those
// that run inside the game and hands the outside loader's mods to its bridge. Ids compare ignoring case.
class CodeModHost {
public:
    // Every record of this run, in the order the ids were first met.
    static List<Ref<CodeModRecord>> Records();
    // Some approved mod has a problem that the player has not yet seen in the mods window.
    static bool NeedsAttention();
    // The mods window calls this when it closes.
    static void MarkProblemsSeen();

    // Run once before the first scene loads.
    static void EarlyInitialize();
    static void RunEarly();
    static void RunStartup();
    static void RunWorkshop();

    // The player's toggle in the mods window; stored at once.
    static void SetEnabled(std::string id, bool enabled);
    static void OpenWorkshopPage(uint64_t id);
    static void RefreshTitle(CodeModLayout& layout);
    static void RefreshTitles();

    static bool IsProblem(const CodeModRecord& record);
    static std::string ProblemKey(const CodeModRecord& record);

    // Tests only: forgets everything this run has learnt.
    static void ResetForTests();

private:
    static void Scan(CodeModLoadPhase phase);
    static void CollectLocal(List<CodeModLayout>& found, List<CodeModLayout>& broken);
    static void CollectWorkshop(List<CodeModLayout>& found, List<CodeModLayout>& broken);
    static void Sort(CodeModLayout layout, List<CodeModLayout>& found, List<CodeModLayout>& broken);
    static bool IsClosing();
    static void RecordBroken(const CodeModLayout& layout);
    static void ApplyLayout(const CodeModLayout& layout, CodeModLoadPhase phase);
    static Ref<CodeModRecord> UpsertRecord(const CodeModLayout& layout);
    static void SyncBepInEx();
};

}  // namespace MirelightTechnology
