#pragma once

#include "engine/object/Inject.h"
#include "engine/object/Math.h"
#include "game/core/values/Owners.h"
#include "game/world/points/PointView.h"

namespace qa {

class GameProgress;
class GameProgressFactory;
class ProgressBarView;
class RoomItemView;
class RoomsFactory;
class UIFactory;

/// A point of the room item above it, usable once that is bought. It owns the work cycle of the place, and the bar
/// that shows it.
class RoomPointView : public PointView, public IGameProgress {
public:
    RoomPointView() { _type = MapPoints::Type::WorkPlace; }

    /// Binds it to its item, once. Without an item that has a balance row it stays unbound and is never available.
    void Init() override;
    void OnDestroyLevel() override;
    bool IsAvailable() const override;
    SharedBehaviour GetPointLogic() override;

    /// Null while unbound.
    RoomItemView* Item() const { return _item; }

    /// Starts a round of work, or goes on with one that was broken off.
    virtual void StartCycle();
    /// Null unless a cycle is under way.
    GameProgress* GetCycleProgress() const { return Cycle; }

    void ActivateProgressBar(Vec3 position);
    void UpdateProgressBarPosition(Vec3 position);
    void DeactivateProgressBar();

    /// The cycle has ended; its timer and its bar are gone by then.
    Event<> CycleDelayComplete;

protected:
    virtual void OnItemUpgrade(RoomItemView& item);
    /// How long a cycle lasts as things stand.
    virtual float CycleSeconds() const;
    virtual void UpdateProgressBars();
    /// Gives the running cycle, if there is one, the length that it should have now.
    void UpdateCycle();

    Inject<GameProgressFactory> Progresses;
    Inject<UIFactory> _uiFactory;
    /// Handed to every worker who arrives.
    SharedBehaviour CharacterLogic;
    Handle<GameProgress> Cycle;

private:
    void EndCycle();

    Inject<RoomsFactory> _rooms;
    Handle<RoomItemView> _item;
    Handle<ProgressBarView> _progressBar;
};

} // namespace qa
