#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "platform/files/Disk.h"

namespace qa {

/// Writes files on a thread of its own, in the order asked for. A failure is logged as an error, once for a file that
/// keeps failing: again only after it has been written.
class FileWriter {
public:
    explicit FileWriter(Disk& disk);
    /// Finishes the waiting writes first.
    ~FileWriter();

    /// A text of the same file that is still waiting is replaced and keeps its turn, so a slow disk builds no backlog.
    void Write(std::filesystem::path path, std::string text);
    /// Replaces the files of `folder` as one (`Disk::ReplaceTogether`). A waiting set of the same files is replaced as
    /// a whole and keeps its turn; a set is never merged with single writes.
    void WriteTogether(std::filesystem::path folder, Disk::Texts texts);
    /// Waits until every write has been made or has failed.
    void Flush();

private:
    struct Job {
        /// The folder of a set written together; empty for a single file.
        std::filesystem::path folder;
        Disk::Texts texts;
    };

    void Add(Job job);
    void Work();
    void Perform(const Job& job);

    Disk* _disk;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Job> _waiting;
    bool _writing = false;
    bool _stopping = false;
    /// Only the writing thread knows of them.
    std::set<std::string> _failing;
    std::thread _thread;
};

} // namespace qa
