#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace qa {

class Animator;
class NavMeshAgent;

/// A figure that walks from stop to stop and lingers at each, round and round.
// PENDING: staff with behaviours of their own take its place.
class Stroller : public Component {
public:
    void Describe(Fields& fields) override;

private:
    struct Stop {
        void Describe(Fields& fields);

        Link<Node> at;
        std::string state = "base";
        float seconds = 2;
    };

    void OnEnable() override;
    Routine Stroll();
    /// True once it has arrived.
    bool StepOn();

    Link<NavMeshAgent> _agent;
    Link<Animator> _animator;
    std::vector<Stop> _stops;
};

} // namespace qa
