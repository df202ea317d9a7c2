#pragma once

#include "game/core/CoreTest.h"
#include "game/ui/framework/windows/WindowsSystem.h"
#include "support/TestFiles.h"

namespace qa {

/// The real game with some widgets more among its windows, on a screen of one pixel to a canvas unit unless told
/// otherwise.
class WindowsTest : public CoreTest {
protected:
    void BeginWith(const std::string& widgets, glm::ivec2 screen = {1240, 2204}) {
        std::filesystem::copy(ContentFolder(), _content.Path(), std::filesystem::copy_options::recursive);
        std::string windows = _content.Read("ui/windows.xml");
        _content.Write("ui/windows.xml", windows.insert(windows.rfind("</widget>"), widgets));
        Options().game.contentFolder = _content.Path();
        Options().size = screen;
        Begin();
        _windows->CloseAllWindows();
        Play(1);
    }

    static Node& Named(std::string_view path) { return *Handle<Node>(Resolve<Scene>().Root().Find(path)); }

    template <class T>
    static T& Part(std::string_view path) {
        return *Handle<T>(Named(path).Get<T>());
    }

    Inject<WindowsSystem> _windows;

private:
    TempFolder _content;
};

} // namespace qa
