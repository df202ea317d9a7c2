/*
 * Hands out pooled timers, keeps them in a saved and an unsaved list, ticks both and clears most
 * unsaved ones with the level. The small predicates above the methods decide which building timers
 * are research, and both the builder count and the level clean-up depend on them.
 * SetResearchOwners must come first, or research is treated like ordinary building.
 */
#include "game/core/timers/GameProgressFactory.h"

#include "game/core/state/GameSystem.h"

namespace qa {

namespace {

using IsResearchOwner = std::function<bool(const Object*)>;

bool IsResearch(const GameProgress& timer, const IsResearchOwner& isResearch) {
    return timer.Type() == GameParamType::BuildingTimer && isResearch && isResearch(timer.Owner());
}

// A paused or completed building timer frees its builder.
bool OccupiesBuilder(const GameProgress* timer, const IsResearchOwner& isResearch) {
    return timer->Type() == GameParamType::BuildingTimer && timer->IsActive() && !IsResearch(*timer, isResearch);
}

bool EndsWithLevel(const GameProgress& timer, const IsResearchOwner& isResearch) {
    switch (timer.Type()) {
        case GameParamType::MainWindowOfferShowDuration:
        case GameParamType::Income:
        case GameParamType::Timer:
            return false;
        default:
            return !IsResearch(timer, isResearch);
    }
}

} // namespace

GameProgress& GameProgressFactory::CreateProgress(ProgressOwner owner, GameParamType type, float target,
                                                  ProgressOptions options) {
    OwnedList<GameProgress>& list = options.saved ? _savedProgresses : _progresses;
    // Only the list chosen by options.saved is searched, so one owner can have a timer of the same
    // type in each. For an existing timer the new target and options are ignored.
    if (GameProgress* existing = list.Find(owner.Get(), type)) {
        return *existing;
    }
    GameProgress& progress = _progressPool.Take();
    progress.Init(owner, type, target, options);
    list.Add(progress);
    return progress;
}

void GameProgressFactory::RemoveProgress(GameProgress* progress) {
    if (progress == nullptr) {
        return;
    }
    progress->OnDestroy();
    _progresses.Remove(*progress);
    // The timer does not record which list holds it, so both are told to drop it. Returning it to
    // the pool comes last, when neither list can still reach an object about to be reused.
    _savedProgresses.Remove(*progress);
    _progressPool.Return(*progress);
}

GameProgress* GameProgressFactory::GetProgress(ProgressOwner owner, GameParamType type) const {
    GameProgress* unsaved = _progresses.Find(owner.Get(), type);
    return unsaved != nullptr ? unsaved : _savedProgresses.Find(owner.Get(), type);
}

GameProgress* GameProgressFactory::GetProgressGameSystem(GameParamType type) const {
    return GetProgress(Resolve<GameSystem>(), type);
}

int GameProgressFactory::GetActiveBuilderCount() const {
    // Counts unsaved timers only.
    return static_cast<int>(std::ranges::count_if(
        Progresses(), [this](const GameProgress* timer) { return OccupiesBuilder(timer, _isResearch); }));
}

void GameProgressFactory::Tick(float deltaTime) {
    ForEachProgress([deltaTime](GameProgress& timer) { timer.Tick(deltaTime); });
}

void GameProgressFactory::OnDestroyLevel() {
    // Removing a timer changes _progresses during the loop, so the loop relies on Select giving a
    // list of its own.
    for (GameProgress* timer :
         _progresses.Select([this](const GameProgress& timer) { return EndsWithLevel(timer, _isResearch); })) {
        RemoveProgress(timer);
    }
}

} // namespace qa
