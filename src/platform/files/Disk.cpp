#include "platform/files/Disk.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "platform/files/Descriptor.h"

namespace qa {

namespace {

constexpr std::string_view TemporaryEnding = ".tmp";
/// Names the files of a joint replacement while their temporary files are renamed. The game's own names never begin
/// with a dot.
constexpr std::string_view JournalName = ".together";
/// Separates the names in the journal; no file name holds it.
constexpr char NameEnd = '\0';

std::filesystem::path TemporaryOf(const std::filesystem::path& path) {
    return path.string() + std::string(TemporaryEnding);
}

/// The names in the journal; none when there is no journal. Throws `std::system_error`.
std::vector<std::string> JournalNames(const std::filesystem::path& journal) {
    std::vector<std::string> names;
    std::string text;
    try {
        const Descriptor file(journal, O_RDONLY);
        char chunk[4096];
        while (const ssize_t count = read(file.Get(), chunk, sizeof chunk)) {
            if (count > 0) {
                text.append(chunk, count);
            } else if (errno != EINTR) {
                ThrowLastSystemError();
            }
        }
    } catch (const std::system_error& error) {
        if (error.code() == std::errc::no_such_file_or_directory) {
            return names;
        }
        throw;
    }
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find(NameEnd, start);
        if (end == std::string::npos) {
            break;
        }
        names.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

} // namespace

void Disk::Replace(const std::filesystem::path& path, std::string_view text) {
    const std::filesystem::path temporary = PutAside(path, text);
    try {
        Rename(temporary, path);
    } catch (const std::system_error&) {
        TryRemove(temporary);
        throw;
    }
    // The new name is only safe from a power cut once the folder is on the disk too.
    SyncFolder(path.parent_path());
}

void Disk::ReplaceTogether(const std::filesystem::path& folder, const Texts& texts) {
    if (std::filesystem::exists(folder / JournalName)) {
        // An earlier replacement failed half way: its journal must not name the temporary files of this one.
        Settle(folder);
    }
    std::vector<std::filesystem::path> temporaries;
    std::string journal;
    try {
        for (const auto& [path, text] : texts) {
            temporaries.push_back(PutAside(path, text));
            journal.append(path.filename().string()).push_back(NameEnd);
        }
        SyncFolder(folder);
        // From the moment the journal is on the disk, the new texts are the ones that count: `Settle` finishes the
        // renames.
        Replace(folder / JournalName, journal);
    } catch (const std::system_error&) {
        for (const std::filesystem::path& temporary : temporaries) {
            TryRemove(temporary);
        }
        throw;
    }
    try {
        for (std::size_t index = 0; index < texts.size(); ++index) {
            Rename(temporaries[index], texts[index].first);
        }
    } catch (const std::system_error&) {
        // The journal counts now: the set is finished, or, if that fails too, left for the next start to finish, so
        // that the game never reads a mixed set while it runs on.
        Settle(folder);
        return;
    }
    SyncFolder(folder);
    Remove(folder / JournalName);
    // A journal that came back after a power cut would name the temporary files of the next replacement.
    SyncFolder(folder);
}

void Disk::Settle(const std::filesystem::path& folder) {
    const std::filesystem::path journal = folder / JournalName;
    for (const std::string& name : JournalNames(journal)) {
        const std::filesystem::path temporary = TemporaryOf(folder / name);
        if (std::filesystem::exists(temporary)) {
            Rename(temporary, folder / name);
        }
    }
    // Whatever temporary file is left was never to count.
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().ends_with(TemporaryEnding) && !entry.is_directory()) {
            Remove(entry.path());
        }
    }
    SyncFolder(folder);
    if (std::filesystem::exists(journal)) {
        Remove(journal);
        SyncFolder(folder);
    }
}

std::filesystem::path Disk::PutAside(const std::filesystem::path& path, std::string_view text) {
    std::filesystem::path temporary = TemporaryOf(path);
    try {
        const Descriptor file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
        Put(file.Get(), text);
        Sync(file.Get());
    } catch (const std::system_error&) {
        TryRemove(temporary);
        throw;
    }
    return temporary;
}

void Disk::SyncFolder(const std::filesystem::path& folder) {
    Sync(Descriptor(folder, O_RDONLY | O_DIRECTORY).Get());
}

void Disk::TryRemove(const std::filesystem::path& path) {
    try {
        Remove(path);
    } catch (const std::system_error&) {
        // The folder is settled on the next start.
    }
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

void Disk::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::filesystem::rename(from, to);
}

void Disk::Remove(const std::filesystem::path& path) {
    std::filesystem::remove(path);
}

} // namespace qa
