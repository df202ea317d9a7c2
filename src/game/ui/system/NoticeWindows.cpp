/*
 * Applies QA_COMPONENT to three windows that add nothing to BaseWindow.
 */
#include "game/ui/system/NoticeWindows.h"

namespace qa {

QA_COMPONENT(NoConnectionWindow);
QA_COMPONENT(UpdateVersionWindow);
QA_COMPONENT(SelectConfigWindow);

} // namespace qa
