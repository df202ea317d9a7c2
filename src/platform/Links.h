#pragma once

#include <string>

namespace qa {

/// Opens web pages in the player's browser.
class Links {
public:
    virtual ~Links() = default;

    /// Anything but a plain http or https address is refused with a warning. False when nothing was opened.
    bool Open(const std::string& url);

private:
    virtual bool Launch(const std::string& url) = 0;
};

} // namespace qa
