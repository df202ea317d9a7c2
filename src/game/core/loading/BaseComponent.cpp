/*
 * Schedules `End` as a delayed call; the member pointer still reaches an override.
 */
#include "game/core/loading/BaseComponent.h"

#include "game/core/timers/InvokeSystem.h"

namespace qa {

void BaseComponent::EndAfterFrames(int frames) {
    InvokeSystem::StartExternalInvoke({this, &BaseComponent::End}, frames);
}

} // namespace qa
