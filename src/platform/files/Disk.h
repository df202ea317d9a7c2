#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qa {

/// Puts whole files on the disk.
class Disk {
public:
    /// Paths in one folder, with their new texts.
    using Texts = std::vector<std::pair<std::filesystem::path, std::string>>;

    virtual ~Disk() = default;

    /// Writes a temporary file, syncs it and renames it over `path`, so that a crash or a power cut leaves the old text
    /// or the new one. Throws `std::system_error`.
    void Replace(const std::filesystem::path& path, std::string_view text);
    /// Replaces the files of one folder so that a crash or a power cut leaves all the old texts or, once `Settle` has
    /// run, all the new ones. Throws `std::system_error`.
    void ReplaceTogether(const std::filesystem::path& folder, const Texts& texts);
    /// Finishes or undoes what a crash interrupted in the folder. Run it before the folder's files are used.
    void Settle(const std::filesystem::path& folder);

protected:
    virtual void Put(int descriptor, std::string_view text);
    virtual void Sync(int descriptor);
    virtual void Rename(const std::filesystem::path& from, const std::filesystem::path& to);
    /// Does nothing for a missing file.
    virtual void Remove(const std::filesystem::path& path);

private:
    void SyncFolder(const std::filesystem::path& folder);
    /// Writes and syncs the temporary file of `path`; returns its path.
    std::filesystem::path PutAside(const std::filesystem::path& path, std::string_view text);
    /// Removes the file and keeps quiet about a failure.
    void TryRemove(const std::filesystem::path& path);
};

} // namespace qa
