#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qa {

/// What came of reading a file.
struct FileText {
    enum class Status { Read, Missing, Unreadable };

    Status status = Status::Missing;
    std::string text;
    std::string problem; ///< Why it could not be read.
};

/// One file's new text.
struct NamedText {
    std::string name;
    std::string text;
};

/// The files of the game's data folder, by plain name; a name that would lead out of the folder throws.
/// Every operation sees the writes made before it. A write, deletion or renaming that fails is logged as an error.
class Files {
public:
    virtual ~Files() = default;

    /// Replaces the file's text without waiting for the disk. Whatever happens, the file holds one whole text.
    virtual void Write(std::string_view name, std::string text) = 0;
    /// Replaces the texts of several files as one: whatever happens, the files hold all the old texts or all the new.
    virtual void WriteTogether(std::vector<NamedText> files) = 0;
    virtual FileText Read(std::string_view name) = 0;
    virtual bool Exists(std::string_view name) = 0;
    /// Does nothing for a missing file.
    virtual void Delete(std::string_view name) = 0;
    /// Renames the file to "<name>.corrupt", in place of any earlier one. Does nothing for a missing file.
    virtual void SetAside(std::string_view name) = 0;
    /// Waits until every write has reached the disk or failed.
    virtual void Flush() = 0;
};

} // namespace qa
