/*
 * Runs asset loads later than they are asked for. Start queues an operation, and FinishPending or
 * a waiting handle runs its work once, records the status, calls the callbacks and ends the task.
 * Release can come at any point, even from inside the work, so each step checks whether the
 * operation still stands.
 */
#include "engine/assets/AssetHandle.h"

#include "engine/assets/AssetOperation.h"
#include "engine/assets/Assets.h"
#include "engine/core/EnumNames.h"

namespace engine {

REFLECT_ENUM(AssetStatus);

namespace {

std::vector<Ref<AssetOperation>>& PendingOperations() {
    static auto& pending = *new std::vector<Ref<AssetOperation>>;
    return pending;
}

}  // namespace

void AssetOperation::FinishPending() {
    // The queue is emptied before anything runs, so loads started by this work wait for the next
    // call. An operation already finished or released has no work left and is passed over.
    for (const Ref<AssetOperation>& operation : std::exchange(PendingOperations(), {})) operation->Finish();
}

// A dropped operation keeps its work, so a handle that waits for it still runs it.
void AssetOperation::DropPending() { PendingOperations().clear(); }

void AssetOperation::Finish() {
    if (!work) return;
    RunWork();
    if (IsDestroyed()) {  // released by a hook that its own work ran
        // The first release came while the status was None and had no results to undo. This second
        // one hands the fresh results to `undo`.
        Release();
        return;
    }

    AssetHandle handle;
    handle.operation = this;
    for (const auto& callback : std::exchange(callbacks, {})) {
        // A callback may release the load, which silences those after it.
        if (handle.IsValid()) Guarded([&] { callback(handle); });
    }
    done.TrySetResult();
}

// A missing asset is for the caller to judge; a faulty one is always worth a line in the log.
void AssetOperation::RunWork() {
    try {
        // The work is taken out before it is called, so waiting for this load from within it
        // returns at once instead of running it again.
        results = std::exchange(work, nullptr)();
        status = AssetStatus::Succeeded;
    } catch (const std::exception& failure) {
        status = AssetStatus::Failed;
        error = failure.what();
        const bool expected = dynamic_cast<const AssetNotFoundException*>(&failure) ||
                              dynamic_cast<const OperationCanceledException*>(&failure);
        if (!expected) Log::Exception(failure);
    }
}

void AssetOperation::Release() {
    // Comes first, so that handles are already invalid when `undo` runs.
    MarkDestroyed();
    work = nullptr;
    callbacks.clear();
    const AssetHandle::Results released = std::exchange(results, {});
    if (status == AssetStatus::Succeeded && undo) undo(released);
    done.TrySetResult();
}

AssetHandle AssetHandle::Start(std::function<Results()> work, std::function<void(const Results&)> undo) {
    AssetHandle handle;
    handle.operation = New<AssetOperation>();
    handle.operation->work = std::move(work);
    handle.operation->undo = std::move(undo);
    // The queue holds a reference too, so the load runs even if the caller drops the handle.
    PendingOperations().push_back(handle.operation);
    return handle;
}

bool AssetHandle::IsValid() const { return static_cast<bool>(operation); }

bool AssetHandle::IsDone() const { return !operation || operation->status != AssetStatus::None; }

AssetStatus AssetHandle::Status() const { return operation ? operation->status : AssetStatus::None; }

std::string AssetHandle::Error() const { return operation ? operation->error : std::string(); }

const AssetHandle::Results& AssetHandle::AllResults() const {
    static const Results NONE;
    return operation ? operation->results : NONE;
}

const AssetHandle& AssetHandle::WaitForCompletion() const {
    if (operation) operation->Finish();
    return *this;
}

// IsDone also covers a null operation, which must not be dereferenced here.
Task<> AssetHandle::WhenDone() const { return IsDone() ? Task<>() : operation->done.GetTask(); }

void AssetHandle::OnCompleted(Callback<void(AssetHandle)> callback) const {
    if (!operation) return;
    // True for a failed load as well, and while Finish is calling the callbacks, so one added then
    // is not lost.
    if (IsDone()) {
        callback(*this);
    } else {
        operation->callbacks.push_back(std::move(callback));
    }
}

void AssetHandle::Release() const {
    if (operation) operation->Release();
}

}  // namespace engine
