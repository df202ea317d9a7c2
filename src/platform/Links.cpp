/*
 * Checks an address before handing it to the platform's `Launch`. Web addresses pass by their
 * prefix, and file addresses only if the decoded path is absolute and names an existing regular
 * file.
 */
#include "platform/Links.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <system_error>

#include "engine/object/Log.h"

namespace qa {

namespace {

constexpr std::string_view FilePrefix = "file://";

bool IsPlain(std::string_view url) {
    // Spaces, control characters and bytes beyond ASCII fail, whether `char` is signed or not.
    const auto isPlain = [](char letter) { return letter > ' ' && letter <= '~'; };
    return std::ranges::all_of(url, isPlain);
}

/// The file behind a "file://" address, whose escapes are undone; empty when one is broken.
std::filesystem::path FileOf(std::string_view url) {
    std::string path;
    for (std::size_t i = FilePrefix.size(); i < url.size(); ++i) {
        if (url[i] != '%') {
            path += url[i];
            continue;
        }
        int byte = 0;
        // "%20" becomes a space. A "%2" at the end is cut short and gives the empty path, which is
        // not absolute and so is refused.
        if (i + 3 > url.size() ||
            std::from_chars(url.data() + i + 1, url.data() + i + 3, byte, 16).ptr != url.data() + i + 3) {
            return {};
        }
        path += static_cast<char>(byte);
        i += 2;
    }
    return path;
}

bool IsOpenable(std::string_view url) {
    if (!IsPlain(url)) {
        return false;
    }
    if (url.starts_with("http://") || url.starts_with("https://")) {
        return true;
    }
    if (!url.starts_with(FilePrefix)) {
        return false;
    }
    const std::filesystem::path file = FileOf(url);
    std::error_code error;
    // With `error` passed, a failed lookup counts as false instead of throwing.
    return file.is_absolute() && std::filesystem::is_regular_file(file, error);
}

} // namespace

bool Links::Open(const std::string& url) {
    if (url.empty()) {
        Log::Info("There is no address to open");
        return false;
    }
    if (!IsOpenable(url)) {
        Log::Warning("\"{}\" is neither a web address nor a page of the game, so it was not opened", url);
        return false;
    }
    return Launch(url);
}

} // namespace qa
