#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace qa {

class Button;

/// Shows and hides the welcome text.
// PENDING: goes, with its button, once the window manager and the real HUD exist.
class AboutPanel : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void Awake() override;

private:
    Link<Button> _openButton;
    Link<Node> _panel;
    std::vector<Link<Button>> _closeButtons;
};

} // namespace qa
