#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/object/Inject.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routines.h"

namespace qa {

class FrameClock;

/// The one tree of everything in the game, world and UI alike.
class Scene {
public:
    Scene();
    ~Scene();

    /// Nameless, always active and at the origin.
    Node& Root() const { return *_root; }
    /// How many nodes exist, prototypes and pooled ones included.
    int NodeCount() const { return _nodeCount; }

    /// Updates the components that ask for it, then resumes routines.
    void Update();
    /// Carries out the destructions that are due and frees what was destroyed.
    void EndFrame();
    /// Lets components pose themselves. Called once before each frame that is drawn.
    void PrepareToDraw();

private:
    friend class Component;
    friend class Node;

    struct Doomed {
        Handle<Node> node;
        double time;
    };

    void Enlist(Component& component, Component::Phase phase);
    void RunPhase(Component::Phase phase, void (Component::*callback)());
    void PrunePhase(Component::Phase phase);
    void Doom(Node& node, float seconds);

    Inject<FrameClock> _clock;
    int _nodeCount = 0;
    std::unique_ptr<Node> _root;
    std::array<std::vector<Link<Component>>, 2> _phases;
    std::vector<Doomed> _doomed;
    Routines _routines;
};

} // namespace qa
