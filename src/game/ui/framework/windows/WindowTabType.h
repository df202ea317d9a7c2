/*
 * The kinds of tab; None also stands for no selection.
 */
#pragma once

#include "engine/object/Enum.h"

namespace qa {

QA_ENUM(WindowTabType, None, RoomItems, RoomUpgrade, FuneralHome, Employees, Economy);

} // namespace qa
