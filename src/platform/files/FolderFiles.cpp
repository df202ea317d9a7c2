/*
 * Keeps named texts as plain files in one folder. Construction locks the folder first and then
 * lets the disk settle what the last run left there. Writes go through `_writer`, and the methods
 * that read, look for, delete or rename a file flush it first, so that they act on what was
 * written before. Names pass through `PathOf`, which throws for one that would lead out of the
 * folder.
 */
#include "platform/files/FolderFiles.h"

#include <array>
#include <cerrno>
#include <stdexcept>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/object/Log.h"

namespace qa {

namespace {

constexpr std::size_t ReadChunkSize = 16384;

/// The lock is the kernel's, on the folder itself, so a copy of the game that was killed leaves none behind.
std::unique_ptr<Descriptor> LockFolder(const std::filesystem::path& folder) {
    // A failure to create, open or check the folder arrives as a system_error and is reworded
    // below. The "already using" error is a plain runtime_error, so it passes that handler
    // unchanged.
    try {
        std::filesystem::create_directories(folder);
        auto lock = std::make_unique<Descriptor>(folder, O_RDONLY | O_DIRECTORY);
        // Opening a folder read-only proves nothing about writing to it, so that is asked
        // separately.
        if (access(folder.c_str(), W_OK) != 0) {
            ThrowLastSystemError();
        }
        // LOCK_NB makes a lock held elsewhere fail at once with EWOULDBLOCK instead of waiting for
        // it.
        if (flock(lock->Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            throw std::runtime_error(fmt::format("Another copy of the game is already using {}", folder.string()));
        }
        return lock;
    } catch (const std::system_error& error) {
        throw std::runtime_error(
            fmt::format("Cannot write to the data folder {}: {}", folder.string(), error.code().message()));
    }
}

std::string ReadAll(const std::filesystem::path& path) {
    const Descriptor file(path, O_RDONLY);
    std::string text;
    std::array<char, ReadChunkSize> chunk{};
    // A count of 0 is the end of the file and ends the loop; -1 with EINTR only means that a
    // signal came in, so the read is tried again.
    while (const ssize_t count = read(file.Get(), chunk.data(), chunk.size())) {
        if (count > 0) {
            // A read may fill only part of the chunk: 20000 bytes can come as 16384 and then 3616.
            text.append(chunk.data(), count);
        } else if (errno != EINTR) {
            ThrowLastSystemError();
        }
    }
    return text;
}

} // namespace

// The members are set in their declared order, so the folder is locked before the writer exists,
// and released only after the writer is gone. Settling needs the lock too, or it could touch files
// that another copy is still writing.
FolderFiles::FolderFiles(std::filesystem::path folder, Disk& disk)
    : _folder(std::move(folder)), _lock(LockFolder(_folder)), _writer(disk) {
    try {
        disk.Settle(_folder);
    } catch (const std::system_error& error) {
        Log::Error("Could not tidy up {} after the last stop: {}", _folder.string(), error.code().message());
    }
}

void FolderFiles::Write(std::string_view name, std::string text) {
    _writer.Write(PathOf(name), std::move(text));
}

// All the names are checked before the writer gets anything, so one bad name throws and leaves the
// whole set unwritten.
void FolderFiles::WriteTogether(std::vector<NamedText> files) {
    Disk::Texts texts;
    for (NamedText& file : files) {
        texts.emplace_back(PathOf(file.name), std::move(file.text));
    }
    if (!texts.empty()) {
        _writer.WriteTogether(_folder, std::move(texts));
    }
}

// System errors become a status with its message, but the invalid_argument for a bad name still
// reaches the caller.
FileText FolderFiles::Read(std::string_view name) {
    Flush();
    try {
        return {.status = FileText::Status::Read, .text = ReadAll(PathOf(name))};
    } catch (const std::system_error& error) {
        const bool missing = error.code() == std::errc::no_such_file_or_directory;
        return {.status = missing ? FileText::Status::Missing : FileText::Status::Unreadable,
                .problem = error.code().message()};
    }
}

bool FolderFiles::Exists(std::string_view name) {
    Flush();
    std::error_code error;
    // Only a definite "not found" counts as absent. A check that fails for another reason gives
    // another type, and so returns true.
    return std::filesystem::status(PathOf(name), error).type() != std::filesystem::file_type::not_found;
}

void FolderFiles::Delete(std::string_view name) {
    Flush();
    std::error_code error;
    // A text left waiting by a set that failed half way would otherwise come back at the next start.
    std::filesystem::remove(PathOf(name).string() + ".tmp", error);
    // This call sets `error` anew, so a failure to remove the waiting text is not reported. A file
    // that was not there is no error.
    std::filesystem::remove(PathOf(name), error);
    if (error) {
        Log::Error("Could not delete {}: {}", PathOf(name).string(), error.message());
    }
}

void FolderFiles::SetAside(std::string_view name) {
    Flush();
    const std::filesystem::path path = PathOf(name);
    std::error_code error;
    // The rename replaces a ".corrupt" file left by an earlier call, so only the latest one is
    // kept.
    std::filesystem::rename(path, path.string() + ".corrupt", error);
    if (error && error != std::errc::no_such_file_or_directory) {
        Log::Error("Could not set {} aside: {}", path.string(), error.message());
    }
}

std::filesystem::path FolderFiles::PathOf(std::string_view name) const {
    // An empty name would give the folder itself, a leading dot covers "." and "..", and a slash
    // would reach into another folder.
    if (name.empty() || name.starts_with('.') || name.find('/') != std::string_view::npos) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a plain file name", name));
    }
    return _folder / name;
}

} // namespace qa
