#pragma once

#include <cstddef>
#include <deque>
#include <string>

namespace qa {

class Files;

/// A log of one JSON object a line, in a file of the data folder, that drops its oldest lines to stay under its size.
/// Every line starts with "seq", a number that grows across all the logs of one run of the program, so that lines of
/// different logs can be put in order.
class JsonLinesLog {
public:
    static constexpr std::size_t DefaultMaxBytes = 256 * 1024;

    JsonLinesLog(Files& files, std::string fileName, std::size_t maxBytes = DefaultMaxBytes);

    /// `record` is a JSON object without its braces: "\"event\":\"start\"". Written without waiting for the disk.
    void Append(const std::string& record);
    /// The lines kept, oldest first; those of earlier launches too.
    const std::deque<std::string>& Lines();
    std::size_t Bytes() const { return _bytes; }

private:
    void ReadOnce();
    void Write();

    Files& _files;
    std::string _fileName;
    std::size_t _maxBytes;
    std::deque<std::string> _lines;
    std::size_t _bytes = 0;
    bool _read = false;
};

} // namespace qa
