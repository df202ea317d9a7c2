#pragma once

#include <string>

namespace qa {

/// Opens web pages, and the pages that come with the game, in the player's browser.
class Links {
public:
    virtual ~Links() = default;

    /// Opens a plain http or https address, or a "file://" address of a file that is there; anything else is refused
    /// with a warning, and an empty address does nothing. False when nothing was opened.
    bool Open(const std::string& url);

private:
    virtual bool Launch(const std::string& url) = 0;
};

} // namespace qa
