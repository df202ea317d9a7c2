/*
 * Queues writes and makes them one at a time on a background thread. `Write` and `WriteTogether`
 * build a job, `Add` queues it, and `Work` takes jobs from the front and hands them to `Perform`.
 * `_mutex` guards the queue and both flags but is released during disk work, so callers do not
 * wait for the disk. `_changed` wakes the thread for new work or stopping, and wakes `Flush` when
 * a job is done.
 */
#include "platform/files/FileWriter.h"

#include <algorithm>

#include "engine/object/Log.h"

namespace qa {

// `_thread` is the last member, so everything `Work` uses exists before it starts. The disk must
// outlive the writer.
FileWriter::FileWriter(Disk& disk) : _disk(&disk), _thread(&FileWriter::Work, this) {}

FileWriter::~FileWriter() {
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    _thread.join();
}

void FileWriter::Write(std::filesystem::path path, std::string text) {
    Job job;
    job.texts.emplace_back(std::move(path), std::move(text));
    Add(std::move(job));
}

void FileWriter::WriteTogether(std::filesystem::path folder, Disk::Texts texts) {
    Add({std::move(folder), std::move(texts)});
}

void FileWriter::Add(Job job) {
    const auto writes = [](const Job& of, const std::filesystem::path& path) {
        return std::ranges::any_of(of.texts, [&](const auto& text) { return text.first == path; });
    };
    const auto touches = [&](const Job& waiting) {
        return std::ranges::any_of(job.texts, [&](const auto& text) { return writes(waiting, text.first); });
    };
    const auto samePaths = [&](const Job& waiting) {
        return waiting.folder == job.folder && waiting.texts.size() == job.texts.size() &&
               std::ranges::all_of(job.texts, [&](const auto& text) { return writes(waiting, text.first); });
    };
    {
        const std::lock_guard lock(_mutex);
        // Only the last waiting job of these files may take the new texts, or an older text would land after them.
        const auto last = std::find_if(_waiting.rbegin(), _waiting.rend(), touches);
        // With A and then the set {A, B} waiting, a new A goes to the back: put in the first job,
        // it would be overwritten by the set's older A.
        if (last != _waiting.rend() && samePaths(*last)) {
            *last = std::move(job);
        } else {
            _waiting.push_back(std::move(job));
        }
    }
    _changed.notify_all();
}

void FileWriter::Flush() {
    std::unique_lock lock(_mutex);
    // A job leaves the queue before it is written, so an empty queue alone does not mean that all
    // is done.
    _changed.wait(lock, [this] { return _waiting.empty() && !_writing; });
}

void FileWriter::Work() {
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [this] { return !_waiting.empty() || _stopping; });
        // Stopping counts only once the queue is empty, which is how the destructor finishes the
        // waiting writes.
        if (_waiting.empty()) {
            return;
        }
        // Once out of the queue, the job cannot be replaced by `Add` while it is being written.
        const Job job = std::move(_waiting.front());
        _waiting.pop_front();
        _writing = true;
        lock.unlock();
        Perform(job);
        lock.lock();
        _writing = false;
        _changed.notify_all();
    }
}

void FileWriter::Perform(const Job& job) {
    std::string names;
    for (const auto& [path, text] : job.texts) {
        names.append(names.empty() ? "" : ", ").append(path.string());
    }
    // Errors of `std::filesystem` derive from `std::system_error`, so a failed rename is caught
    // here too.
    try {
        if (job.folder.empty()) {
            _disk->Replace(job.texts.front().first, job.texts.front().second);
        } else {
            _disk->ReplaceTogether(job.folder, job.texts);
        }
        if (_failing.erase(names) > 0) {
            Log::Info("{} is written again", names);
        }
    } catch (const std::system_error& error) {
        // A save every few seconds to a full disk would bury the rest of the log.
        if (_failing.insert(names).second) {
            Log::Error("Could not write {}: {}; the next failures of this file are not logged", names,
                       error.code().message());
        }
    }
}

} // namespace qa
