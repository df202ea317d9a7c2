#pragma once

#include "game/ui/framework/BaseUIView.h"

namespace qa {

class CloseWindowButton;

/// The ground behind a window. A tap on it is a click of the window's close button.
class WindowBack : public BaseUIView {
public:
    void Validate() const override;

    void Init(CloseWindowButton& closeButton);
    void OnPressedClose();

private:
    Link<CloseWindowButton> _closeWindowButton;
};

} // namespace qa
