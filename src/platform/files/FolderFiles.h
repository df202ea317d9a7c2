#pragma once

#include <filesystem>
#include <memory>

#include "platform/Files.h"
#include "platform/files/Descriptor.h"
#include "platform/files/FileWriter.h"

namespace qa {

/// The files of one folder, which it holds locked against a second copy of the game.
class FolderFiles : public Files {
public:
    /// Makes the folder if need be, and finishes or undoes the files written together when the game last stopped.
    /// Throws, with a message for the player, when it is unwritable or in use.
    FolderFiles(std::filesystem::path folder, Disk& disk);

    const std::filesystem::path& Folder() const { return _folder; }

    void Write(std::string_view name, std::string text) override;
    void WriteTogether(std::vector<NamedText> files) override;
    FileText Read(std::string_view name) override;
    bool Exists(std::string_view name) override;
    void Delete(std::string_view name) override;
    void SetAside(std::string_view name) override;
    void Flush() override { _writer.Flush(); }

private:
    std::filesystem::path PathOf(std::string_view name) const;

    std::filesystem::path _folder;
    std::unique_ptr<Descriptor> _lock;
    FileWriter _writer;
};

} // namespace qa
