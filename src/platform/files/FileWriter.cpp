#include "platform/files/FileWriter.h"

#include <algorithm>

#include "engine/object/Log.h"

namespace qa {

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
    {
        const std::lock_guard lock(_mutex);
        const auto earlier = std::ranges::find(_waiting, path, &Job::path);
        if (earlier != _waiting.end()) {
            earlier->text = std::move(text);
        } else {
            _waiting.push_back({std::move(path), std::move(text)});
        }
    }
    _changed.notify_all();
}

void FileWriter::Flush() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _waiting.empty() && !_writing; });
}

void FileWriter::Work() {
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [this] { return !_waiting.empty() || _stopping; });
        if (_waiting.empty()) {
            return;
        }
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
    try {
        _disk->Replace(job.path, job.text);
        if (_failing.erase(job.path) > 0) {
            Log::Info("{} is written again", job.path.string());
        }
    } catch (const std::system_error& error) {
        // A save every few seconds to a full disk would bury the rest of the log.
        if (_failing.insert(job.path).second) {
            Log::Error("Could not write {}: {}; the next failures of this file are not logged", job.path.string(),
                       error.code().message());
        }
    }
}

} // namespace qa
