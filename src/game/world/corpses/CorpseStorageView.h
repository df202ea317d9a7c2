#pragma once

#include "game/world/points/RoomPointView.h"

namespace qa {

class Animator;
class EndLoadingComponent;
class MapPointsFactory;
class Text;

/// Somewhere to keep a corpse, which stands open while anyone uses it.
class CorpseStorageView : public RoomPointView {
public:
    void Init() override;

    void Open() { SetUsers(_users + 1); }
    virtual void Close();

    Event<> OnClose;

protected:
    /// The nearest above it, if there is one.
    Link<Animator> _animator;

private:
    void SetUsers(int users);

    int _users = 0;
};

/// The oven.
class CremationItemView : public CorpseStorageView {
public:
    void Describe(Fields& fields) override;
    void Init() override;

    void StartCremation() { ShowFx(true); }
    void EndCremation() { ShowFx(false); }
    /// Where the order's bar stands; null for over the worker.
    Node* ProgressbarPosition() const { return _overrideProgressbarPosition; }

private:
    void ShowFx(bool shown);

    Link<Node> _fxInCycle;
    Link<Node> _overrideProgressbarPosition;
};

/// The cryogenic capsule.
class CryogenItemView : public CremationItemView {
public:
    void Init() override;
    void Close() override;

    /// Freezes the corpse in it and lowers it.
    void DropCorpse();

private:
    void PlayState(std::string_view state);

    Inject<MapPointsFactory> _points;
};

/// A sign that counts the corpses in the storages below it.
class CorpseVisualizerView : public PointView {
public:
    void Init() override;
    bool IsAvailable() const override { return true; }

    void UpdateText();

private:
    Inject<EndLoadingComponent> _loading;
    Link<Text> _text;
};

} // namespace qa
