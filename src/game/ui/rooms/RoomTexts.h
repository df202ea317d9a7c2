#pragma once

#include <string>

#include "engine/ui/graphics/Sprite.h"

// Figures and pictures that the windows of rooms show alike.

namespace qa {

class CardUI;

/// An income as it is shown, from one as it is stored.
float PerMinute(float income);
/// The icon of soft currency and the amount.
std::string SoftText(float amount);
/// The same, or the word for a price of nothing.
std::string SoftPriceText(float price);
/// A clock and the time.
std::string ClockText(float seconds, bool printZeros);
/// The placeholder for null.
Sprite AvatarOf(const CardUI* card);

} // namespace qa
