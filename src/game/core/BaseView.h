#pragma once

#include "engine/scene/Component.h"

namespace qa {

/// Base of what is placed in a level or spawned into it. Its owner makes these calls, in this order.
class BaseView : public Component {
public:
    /// A pooled view is being handed out again.
    virtual void Reset() {}
    /// It joins the running level.
    virtual void Init() {}
    /// The level's save has been applied. Map points only.
    virtual void SaveLevelInit() {}
    /// The level is being torn down, or its owner removes it.
    virtual void OnDestroyLevel() {}
};

} // namespace qa
