/*
 * Holds a log's lines in memory, loaded from its file on first use, and writes the whole file
 * again at each `Append`. `_bytes` must match the lines with their line ends, since it decides
 * when old ones are dropped.
 */
#include "platform/services/JsonLinesLog.h"

#include <atomic>
#include <sstream>
#include <utility>

#include <fmt/core.h>

#include "platform/Files.h"

namespace qa {

namespace {

// Shared by the logs of this run; it starts from 0 again at the next launch.
std::atomic<long long> NextSequence = 0;

} // namespace

JsonLinesLog::JsonLinesLog(Files& files, std::string fileName, std::size_t maxBytes)
    : _files(files), _fileName(std::move(fileName)), _maxBytes(maxBytes) {}

void JsonLinesLog::ReadOnce() {
    if (std::exchange(_read, true)) {
        return;
    }
    std::istringstream text(_files.Read(_fileName).text);
    for (std::string line; std::getline(text, line);) {
        if (!line.empty()) {
            _bytes += line.size() + 1;
            _lines.push_back(std::move(line));
        }
    }
}

void JsonLinesLog::Append(const std::string& record) {
    ReadOnce();
    // Doubled braces are literal ones: number 7 with "event":"start" gives
    // {"seq":7,"event":"start"}.
    std::string line = fmt::format("{{\"seq\":{},{}}}", NextSequence++, record);
    _bytes += line.size() + 1;
    _lines.push_back(std::move(line));
    // Dropping a quarter at a time keeps a full log from being rewritten at every line for a single one.
    if (_bytes > _maxBytes) {
        // With the default limit of 262144 bytes, lines go until 196608 or fewer are left.
        while (!_lines.empty() && _bytes > _maxBytes * 3 / 4) {
            _bytes -= _lines.front().size() + 1;
            _lines.pop_front();
        }
    }
    Write();
}

const std::deque<std::string>& JsonLinesLog::Lines() {
    ReadOnce();
    return _lines;
}

void JsonLinesLog::Write() {
    std::string text;
    text.reserve(_bytes);
    for (const std::string& line : _lines) {
        text += line;
        text += '\n';
    }
    _files.Write(_fileName, std::move(text));
}

} // namespace qa
