#include "platform/files/Disk.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

#include "platform/files/Descriptor.h"

namespace qa {

void Disk::Replace(const std::filesystem::path& path, std::string_view text) {
    const std::filesystem::path temporary = path.string() + ".tmp";
    try {
        const Descriptor file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
        Put(file.Get(), text);
        Sync(file.Get());
        std::filesystem::rename(temporary, path);
    } catch (const std::system_error&) {
        unlink(temporary.c_str());
        throw;
    }
    // The new name is only safe from a power cut once the folder is on the disk too.
    Sync(Descriptor(path.parent_path(), O_RDONLY | O_DIRECTORY).Get());
}

void Disk::Put(int descriptor, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = write(descriptor, text.data(), text.size());
        if (written >= 0) {
            text.remove_prefix(written);
        } else if (errno != EINTR) {
            ThrowLastSystemError();
        }
    }
}

void Disk::Sync(int descriptor) {
    // EINVAL comes from a file system that has no way to sync.
    if (fsync(descriptor) != 0 && errno != EINVAL) {
        ThrowLastSystemError();
    }
}

} // namespace qa
