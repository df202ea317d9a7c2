#pragma once

#include <vector>

#include "game/ui/framework/windows/BaseWindow.h"

namespace qa {

class MapsWindowItem;

/// The main locations: where the player is, has been and may move to.
class MapsWindow : public BaseWindow {
public:
    void Init() override;
    void Open(const Arguments& arguments) override;
    void UpdateLocalization() override;

private:
    std::vector<Link<MapsWindowItem>> _maps;
};

} // namespace qa
