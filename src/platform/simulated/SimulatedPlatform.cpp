/*
 * Lets tests see which links were asked for and make writes fail.
 */
#include "platform/simulated/SimulatedPlatform.h"

#include <system_error>

namespace qa {

bool SimulatedLinks::Launch(const std::string& url) {
    _opened.push_back(url);
    return true;
}

void SimulatedDisk::Put(int descriptor, std::string_view text) {
    if (_full) {
        // Half is really written before the error: 5 bytes of 10.
        Disk::Put(descriptor, text.substr(0, text.size() / 2));
        throw std::system_error(std::make_error_code(std::errc::no_space_on_device));
    }
    Disk::Put(descriptor, text);
}

void SimulatedPlatform::SetDiskFull(bool full) {
    // Flushed first, so that earlier writes meet the old setting.
    _files.Flush();
    _disk.SetFull(full);
}

} // namespace qa
