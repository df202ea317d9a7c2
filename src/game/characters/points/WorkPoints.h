#pragma once

#include "game/world/points/RoomPointView.h"

// The work places that differ only in what their workers do.

namespace qa {

class ITownEvents;
class ITutorials;

/// A work place that needs no item and has no logic of its own.
class WorkPlacePointView : public PointView {};

/// A desk with a phone in the hall.
class CallCenterPointView : public PointView {};

/// Where a porter reports for work. Any number of them may.
class CorpsePorterPointView : public PointView {
public:
    bool IsAvailable() const override { return true; }
    SharedBehaviour GetPointLogic() override;
};

class EmbalmingTablePointView : public RoomPointView {
public:
    void Init() override;
};

/// A hearse's bay.
class DriverWorkPointView : public RoomPointView {
public:
    void Init() override;

private:
    /// Wakes a driver who waits for work.
    void OnEventCalled();

    Inject<ITownEvents> _levelEvents;
};

class CleanerPointView : public RoomPointView {
public:
    void Init() override;
    SharedBehaviour GetPointLogic() override { return CharacterLogic; }
};

/// A gardener's place when it serves gardeners alone; otherwise a grave digger's.
class CemeteryWorkPointView : public RoomPointView {
public:
    SharedBehaviour GetPointLogic() override;

private:
    float CycleSeconds() const override;

    Inject<ITutorials> _tutorial;
};

} // namespace qa
