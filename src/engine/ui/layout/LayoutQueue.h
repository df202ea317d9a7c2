#pragma once

#include <vector>

#include "engine/object/Handle.h"

namespace qa {

class RectTransform;

/// The shown widgets that wait to be laid out. A hidden one joins when it is shown.
class LayoutQueue {
public:
    void Add(RectTransform& widget);
    /// Lays them out, and whatever that resizes. The engine calls it once a step.
    void Flush();

private:
    std::vector<Link<RectTransform>> _waiting;
};

} // namespace qa
