#pragma once

#include "engine/scene/Component.h"

namespace qa {

/// Base of what is placed in a level or spawned into it. Whoever owns a view makes these calls.
class BaseView : public Component {
public:
    /// Its pool hands it out.
    virtual void Reset() {}
    /// It joins the running level.
    virtual void Init() {}
    /// The level's save has been applied.
    virtual void SaveLevelInit() {}
    virtual void OnDestroyLevel() {}
};

} // namespace qa
