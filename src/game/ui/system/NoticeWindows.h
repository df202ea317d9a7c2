#pragma once

#include "game/ui/framework/windows/BaseWindow.h"

namespace qa {

// Notices for a build that talks to a server. Nothing opens them in this one.

class NoConnectionWindow : public BaseWindow {};

class UpdateVersionWindow : public BaseWindow {};

/// For choosing a variant of the balance.
class SelectConfigWindow : public BaseWindow {};

} // namespace qa
