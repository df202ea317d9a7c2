#pragma once

#include "engine/object/Inject.h"
#include "engine/scene/Component.h"

namespace qa {

class Screen;

/// Keeps a widget that fills the screen clear of notches and system bars, by setting its margins.
class FitSafeArea : public Component {
public:
    void Validate() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply();

    Inject<Screen> _screen;
};

} // namespace qa
