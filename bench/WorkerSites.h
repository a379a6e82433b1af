#pragma once

#include <string>
#include <vector>

#include "game/Prelude.h"

namespace benchmark {
class State;
}

namespace hollowmere {

class WgoData;
class ZombieWgoData;

// Zombies at work in the yard of a running game: crafters, caretakers, quarrymen, transporters and porters, one of
// each at every site, on ground that they can walk. The yard is widened to the south for them and its ground walked
// again; each site holds a chest of stone, a workbench with a thousand stone blocks queued (a craft of one second, so
// that the caretakers are always on their way), a caretakers' post, a quarry, a transporter's station and a porter's
// post with the blocks ticked.
class WorkerSites {
public:
    static constexpr int SITES = 60;

    explicit WorkerSites(int siteCount);

    // Whether the point lies on the ground that the sites take, which a benchmark keeps free of anything else.
    static bool Covers(Vector3 point);

    // How many zombies there are, walk and are out with the caretakers, the zone's open orders and storages, and the
    // stone stored.
    void Report(benchmark::State& state) const;

    // A raised zombie put down in the yard, with the tool in its hand when one is named; counted with the workers.
    Ref<ZombieWgoData> Place(Vector3 at, std::string tool);

private:
    struct Site {
        Ref<WgoData> bench, post, quarry, transporterStation, porterPost;
    };

    void BuildSite(int site);
    void PutWorkersOn(const Site& site);

    std::vector<Site> sites;
    List<Ref<ZombieWgoData>> workers;
};

}  // namespace hollowmere
