/*
 * The version text comes from a macro fixed at build time.
 */
#include "platform/Device.h"

namespace qa {

std::string_view Device::AppVersion() {
    return QA_VERSION;
}

} // namespace qa
