#pragma once

#include <vector>

#include "game/ui/framework/windows/BaseWindow.h"

namespace qa {

class LevelEventsFactory;
class LocationPointItem;
class Text;

/// The places in this location's town that can be bought as sources of corpses. Its nth item shows the nth of them.
class LocationsWindow : public BaseWindow {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;
    void Init() override;
    void Open(const Arguments& arguments) override;
    void Close() override;
    /// The button that buys the first point, whatever the index.
    BaseButton* GetTutorialButton(int index) override;

private:
    void UpdateCorpses();

    Inject<LevelEventsFactory> _events;

    Link<Text> _totalCorpses;
    std::vector<Link<LocationPointItem>> _items;
};

} // namespace qa
