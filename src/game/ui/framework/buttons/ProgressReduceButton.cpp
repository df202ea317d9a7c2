/*
 * Writes the time left on a job and the captions of the two buttons that shorten it. RedrawButtons
 * sets the ad offer and goes on to UpdateProgress, which can also be called alone when just the
 * time or the price has changed.
 */
#include "game/ui/framework/buttons/ProgressReduceButton.h"

#include "engine/object/Numbers.h"
#include "engine/scene/Fields.h"
#include "engine/ui/text/Text.h"
#include "game/data/text/PrettyPrint.h"
#include "game/ui/framework/buttons/AdWatchButton.h"

namespace qa {

QA_COMPONENT(ProgressReduceButton);

namespace {

constexpr float SecondsPerMinute = 60;
constexpr int PriceLabel = 1;

} // namespace

void ProgressReduceButton::Describe(Fields& fields) {
    fields.Required("adWatchButton", _adWatchButton);
    fields("hardButton", _hardButton);
    fields("timeText", _timeText);
}

void ProgressReduceButton::RedrawButtons(std::string_view timeLeft, int tickets, int hardPrice, float reduceTime,
                                         bool showIcon, AdPlacement placement) {
    // The division is in floating point, so part minutes survive: 1800 seconds give 30, and 90
    // give 1.5.
    const std::string text = fmt::format("{} {}{}.", PrettyPrint::ToLocalized("REDUCE"),
                                         PrintNumber(reduceTime / SecondsPerMinute), PrettyPrint::ToLocalized("MIN"));
    _adWatchButton->ShowAdOffer(tickets, text, placement, showIcon);
    UpdateProgress(timeLeft, hardPrice);
}

void ProgressReduceButton::UpdateProgress(std::string_view timeLeft, int hardPrice) {
    // The hard button and the time are optional and are tested here; the ad button is required, so
    // RedrawButtons uses it untested.
    if (_hardButton) {
        _hardButton->SetText(PrettyPrint::ToLocalized("SPEEDUP"));
        _hardButton->SetText(PriceLabel, fmt::format("<sprite name=Hard>{}", hardPrice));
    }
    if (_timeText) {
        _timeText->SetText(fmt::format("<sprite name=CycleDelay>{}", timeLeft));
    }
}

} // namespace qa
