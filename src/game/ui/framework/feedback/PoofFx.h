#pragma once

#include "game/core/BaseView.h"

namespace qa {

/// A puff of smoke: the particle system on its own node.
class PoofFx : public BaseView {
public:
    void Play();
};

} // namespace qa
