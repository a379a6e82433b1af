#include "engine/render/DrawStateBuilders.h"

#include <algorithm>
#include <map>

#include "engine/platform/WorkerContext.h"
#include "engine/render/DrawStateStandIns.h"
#include "engine/render/gl/Device.h"
#include "engine/render/gl/DrawStateLog.h"

namespace engine {
namespace {

constexpr unsigned OWN_WINDOW = 0;  // the default framebuffer of the worker's hidden window

using ProgramKey = std::pair<std::string, uint32_t>;

}  // namespace

struct DrawStateBuilders::Job {
    DrawState state;
    std::optional<ProgramSource> source;  // none for a shader that is gone or has no source
};

// A state to draw, and whether its program is one linked anew for it.
struct DrawStateBuilders::Turn {
    int position = 0;
    bool linkedAnew = false;
};

struct DrawStateBuilders::Work {
    std::vector<Job> jobs;
    int linkedLaterFrom;
    std::unique_ptr<std::atomic<bool>[]> built;
    std::unique_ptr<std::atomic<bool>[]> skipped;
    std::atomic<int> next = 0;
    std::atomic<bool> stopping = false;
    std::atomic<int> running = 0;
    std::atomic<int> linked = 0;  // programs, by all threads together

    Work(std::vector<Job> jobs, int linkedLaterFrom)
        : jobs(std::move(jobs)),
          linkedLaterFrom(std::min(linkedLaterFrom, static_cast<int>(this->jobs.size()))),
          built(new std::atomic<bool>[this->jobs.size()] {}),
          skipped(new std::atomic<bool>[this->jobs.size()] {}) {}

    // The next state that no thread has taken and the window's context has not drawn; none past the end. The list is
    // gone through once, and then its states linked later once more.
    std::optional<Turn> Take() {
        const int turns = static_cast<int>(jobs.size()) * 2 - linkedLaterFrom;
        while (!stopping) {
            const int turn = next++;
            if (turn >= turns) return std::nullopt;
            const bool linkedAnew = turn >= std::ssize(jobs);
            const int position = linkedAnew ? turn - static_cast<int>(jobs.size()) + linkedLaterFrom : turn;
            if (!skipped[position]) return Turn{position, linkedAnew};
        }
        return std::nullopt;
    }

    // A state whose program the window's context links later is built for it only with a program linked anew.
    bool IsBuiltBy(const Turn& turn) const { return turn.position < linkedLaterFrom || turn.linkedAnew; }
};

namespace {

// The programs a worker has compiled, in its own context.
class Programs {
public:
    explicit Programs(std::atomic<int>& linkedCount) : linkedCount(linkedCount) {}

    gl::Program* For(const DrawState& state, const ProgramSource& source) {
        std::unique_ptr<gl::Program>& program = programs[{state.shader, state.keywordMask}];
        if (!program) {
            try {
                program = std::make_unique<gl::Program>(source.defines, source.text);
                ++linkedCount;
            } catch (const FormatException&) {
                return nullptr;  // the window's context compiles it too, and tells what is wrong
            }
        }
        return program.get();
    }

private:
    std::map<ProgramKey, std::unique_ptr<gl::Program>> programs;
    std::atomic<int>& linkedCount;
};

}  // namespace

DrawStateBuilders::DrawStateBuilders(const std::vector<DrawState>& states, int threadCount, int linkedLaterFrom) {
    std::vector<Job> jobs;
    for (const DrawState& state : states) {
        const Ref<Shader> shader = Shader::Find(state.shader);
        jobs.push_back({state, shader ? shader->VariantSource(state.keywordMask) : std::nullopt});
    }
    work = std::make_unique<Work>(std::move(jobs), linkedLaterFrom);
    for (int thread = 0; thread < threadCount; ++thread) {
        std::unique_ptr<WorkerContext> context = WorkerContext::Open();
        if (!context) break;
        contexts.push_back(std::move(context));
    }
    work->running = static_cast<int>(contexts.size());
    for (const std::unique_ptr<WorkerContext>& context : contexts) {
        threads.emplace_back(&DrawStateBuilders::Run, std::ref(*work), std::ref(*context));
    }
}

DrawStateBuilders::~DrawStateBuilders() { Stop(); }

bool DrawStateBuilders::HasBuilt(int position) const { return work->built[position]; }

bool DrawStateBuilders::HaveEnded() const { return work->running == 0; }

int DrawStateBuilders::LinkedPrograms() const { return work->linked; }

void DrawStateBuilders::Skip(int position) { work->skipped[position] = true; }

void DrawStateBuilders::Stop() {
    work->stopping = true;
    for (std::thread& thread : threads) thread.join();
    threads.clear();
    contexts.clear();
}

void DrawStateBuilders::Run(Work& work, WorkerContext& context) {
    if (context.MakeCurrent()) BuildUntilDoneOrStopped(work);
    context.Release();
    --work.running;
}

// Everything made here goes before the context is let go.
void DrawStateBuilders::BuildUntilDoneOrStopped(Work& work) {
    const gl::ThreadDevice device;
    const gl::DrawStateLog::WarmingUp warmingUp;
    DrawStateStandIns standIns;
    Programs programs(work.linked);
    Programs linkedAnew(work.linked);  // after the driver has kept each of them from its first draw
    while (const std::optional<Turn> turn = work.Take()) {
        const Job& job = work.jobs[turn->position];
        Programs& linked = turn->linkedAnew ? linkedAnew : programs;
        gl::Program* program = job.source ? linked.For(job.state, *job.source) : nullptr;
        if (program) DrawInStateOnce(job.state, *program, standIns, OWN_WINDOW);
        // The driver has built its code once the draw is through.
        glFinish();
        if (work.IsBuiltBy(*turn)) work.built[turn->position] = true;
    }
}

}  // namespace engine
