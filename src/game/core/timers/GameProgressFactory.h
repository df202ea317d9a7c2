#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/object/Pool.h"
#include "game/core/timers/GameProgress.h"
#include "game/core/values/OwnedList.h"
#include "game/data/ITickableSystem.h"

namespace qa {

/// Owns and ticks every `GameProgress`. A timer lasts until it is removed, its owner goes or, if unsaved, its level.
class GameProgressFactory : public Object, public ITickableSystem {
public:
    /// The owner's timer of that type among the saved or the unsaved ones, left as it is; a new one if there is none.
    GameProgress& CreateProgress(ProgressOwner owner, GameParamType type, float target, ProgressOptions options = {});
    /// Empties every handle to the timer. Does nothing for null.
    void RemoveProgress(GameProgress* progress);

    /// Null when missing. An unsaved timer comes before a saved one.
    GameProgress* GetProgress(ProgressOwner owner, GameParamType type) const;

    /// The first timer of that type whose owner is a `T`.
    template <class T>
    GameProgress* GetProgress(GameParamType type) const {
        GameProgress* unsaved = _progresses.FindOfClass<T>(type);
        return unsaved != nullptr ? unsaved : _savedProgresses.FindOfClass<T>(type);
    }

    GameProgress* GetProgressGameSystem(GameParamType type) const;

    template <class T>
    std::vector<GameProgress*> GetSavedParams() const {
        return _savedProgresses.AllOfClass<T>();
    }

    const std::vector<GameProgress*>& Progresses() const { return _progresses.Items(); }
    const std::vector<GameProgress*>& SavedProgresses() const { return _savedProgresses.Items(); }
    /// How many builders are at work: running building timers, research aside.
    int GetActiveBuilderCount() const;
    /// Tells the owners of research, whose building timers need no builder and go on from one location to the next.
    /// `GameInstaller`, which knows them, sets it.
    void SetResearchOwners(std::function<bool(const Object*)> isResearch) { _isResearch = std::move(isResearch); }

    /// Visits the unsaved timers, then the saved ones, and drops those whose owners are gone. The visit may remove the
    /// timer, and may create others, which are visited too.
    template <class Visit>
    void ForEachProgress(Visit visit) {
        for (const std::vector<GameProgress*>* timers : {&Progresses(), &SavedProgresses()}) {
            for (std::size_t i = 0; i < timers->size();) {
                GameProgress* timer = (*timers)[i];
                if (timer->Owner() != nullptr) {
                    visit(*timer);
                } else {
                    RemoveProgress(timer);
                }
                if (i < timers->size() && (*timers)[i] == timer) {
                    ++i;
                }
            }
        }
    }

    void Tick(float deltaTime) override;
    /// Drops the unsaved timers, except the few that go on from one location to the next.
    void OnDestroyLevel();

private:
    static constexpr int PoolSize = 100;

    Pool<GameProgress> _progressPool{PoolSize};
    OwnedList<GameProgress> _progresses;
    OwnedList<GameProgress> _savedProgresses;
    std::function<bool(const Object*)> _isResearch;
};

} // namespace qa
