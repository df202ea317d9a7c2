#include "platform/Platform.h"

#include "engine/object/Container.h"
#include "platform/Preferences.h"

namespace qa {

void Platform::BindServices(Container& services) {
    services.BindInstance(GetClock());
    services.BindInstance(GetFiles());
    services.BindInstance(GetLinks());
    services.BindInstance(GetDevice());
    services.BindInstance(GetAds());
    services.Emplace<Preferences>(GetFiles());
}

} // namespace qa
