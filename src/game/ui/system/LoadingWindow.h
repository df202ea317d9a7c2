#pragma once

#include "game/ui/framework/windows/BaseWindow.h"

namespace qa {

class GameResources;
class Image;
class LoadingSystem;
class Text;

/// Covers the screen while a loading chain runs. `LoadingSystem` switches its node; it never counts as open.
class LoadingWindow : public BaseWindow {
public:
    void Describe(Fields& fields) override;

protected:
    void Awake() override;

private:
    void OnUpdateProgress(float progress, bool fake);

    Inject<GameResources> _resources;
    Inject<LoadingSystem> _loading;
    Link<Image> _bar;
    Link<Text> _percentText;
    Link<Text> _loadingText;
    Link<Text> _tipText;
    Link<Text> _versionText;
};

} // namespace qa
