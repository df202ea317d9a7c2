/*
 * Names what a badge can count; BadgeNotification picks its source by it.
 */
#pragma once

#include "engine/object/Enum.h"

namespace qa {

QA_ENUM(BadgeNotificationType, None, Store, Cards, Task, DailyQuests, VideoBoost, AngryCharacters, CorpsePoint,
        CorpseOrders, Improvements, Maps);

} // namespace qa
