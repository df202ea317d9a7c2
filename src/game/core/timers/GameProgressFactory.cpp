#include "game/core/timers/GameProgressFactory.h"

#include "game/core/state/GameSystem.h"
#include "game/progression/improvements/ImprovementItem.h"

namespace qa {

namespace {

bool IsResearch(const GameProgress& timer) {
    return timer.Type() == GameParamType::BuildingTimer && dynamic_cast<ImprovementItem*>(timer.Owner()) != nullptr;
}

bool OccupiesBuilder(const GameProgress* timer) {
    return timer->Type() == GameParamType::BuildingTimer && timer->IsActive() && !IsResearch(*timer);
}

bool EndsWithLevel(const GameProgress& timer) {
    switch (timer.Type()) {
        case GameParamType::MainWindowOfferShowDuration:
        case GameParamType::Income:
        case GameParamType::Timer:
            return false;
        default:
            return !IsResearch(timer);
    }
}

} // namespace

GameProgress& GameProgressFactory::CreateProgress(ProgressOwner owner, GameParamType type, float target,
                                                  ProgressOptions options) {
    OwnedList<GameProgress>& list = options.saved ? _savedProgresses : _progresses;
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
    return static_cast<int>(std::ranges::count_if(Progresses(), &OccupiesBuilder));
}

void GameProgressFactory::Tick(float deltaTime) {
    ForEachProgress([deltaTime](GameProgress& timer) { timer.Tick(deltaTime); });
}

void GameProgressFactory::OnDestroyLevel() {
    for (GameProgress* timer : _progresses.Select(&EndsWithLevel)) {
        RemoveProgress(timer);
    }
}

} // namespace qa
