#pragma once

#include "game/ui/framework/windows/BaseWindow.h"

namespace qa {

class Image;
class LevelSystem;
class Text;

/// Says what a move to another main location means, and starts it. Opens with {the location's id}.
class ConfirmChangeLocationWindow : public BaseWindow {
public:
    void Describe(Fields& fields) override;
    void Init() override;
    void Open(const Arguments& arguments) override;

private:
    void OnPressedButton();
    void SendAnalytic() const;

    Inject<LevelSystem> _levels;

    Link<Text> _fromName;
    Link<Image> _fromPicture;
    Link<Text> _toName;
    Link<Image> _toPicture;
    Link<BaseButton> _button;

    int _id = 0;
};

} // namespace qa
