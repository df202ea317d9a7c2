#include "game/events/clickables/ClickableTrashView.h"

#include "engine/scene/Node.h"

namespace qa {

QA_COMPONENT(ClickableTrashView);

bool ClickableTrashView::Touch() {
    Clean(true);
    OnTouched();
    return true;
}

void ClickableTrashView::Clean(bool /*touch*/) {
    // PENDING: the reward with its text and its task event, and freeing the spawn point.
    GetNode().SetActive(false);
}

} // namespace qa
