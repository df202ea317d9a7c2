#include "platform/Links.h"

#include <algorithm>

#include "engine/object/Log.h"

namespace qa {

namespace {

bool IsWebAddress(std::string_view url) {
    const auto isPlain = [](char letter) { return letter > ' ' && letter <= '~'; };
    return (url.starts_with("http://") || url.starts_with("https://")) && std::ranges::all_of(url, isPlain);
}

} // namespace

bool Links::Open(const std::string& url) {
    if (!IsWebAddress(url)) {
        Log::Warning("\"{}\" is not a web address, so it was not opened", url);
        return false;
    }
    return Launch(url);
}

} // namespace qa
