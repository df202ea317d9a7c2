#pragma once

#include <string_view>

#include "game/data/types/AdPlacement.h"
#include "game/ui/framework/BaseUIView.h"

namespace qa {

class AdWatchButton;
class BaseButton;
class Text;

/// The time that a job has left, with two ways to shorten it: an ad, and hard currency.
class ProgressReduceButton : public BaseUIView {
public:
    void Describe(Fields& fields) override;

    AdWatchButton& GetAdWatchButton() const { return *_adWatchButton; }
    /// Null when it has none.
    BaseButton* HardButton() const { return _hardButton; }

    /// `reduceTime` is the seconds that an ad takes off.
    void RedrawButtons(std::string_view timeLeft, int tickets, int hardPrice, float reduceTime, bool showIcon,
                       AdPlacement placement);
    void UpdateProgress(std::string_view timeLeft, int hardPrice);

private:
    Link<AdWatchButton> _adWatchButton;
    Link<BaseButton> _hardButton;
    Link<Text> _timeText;
};

} // namespace qa
