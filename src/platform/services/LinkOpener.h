#pragma once
// Hands a web address or a mail link to the desktop, which opens it in the user's browser or mail
// program. Every link asked for is remembered, so tests and the driver can see it without a
// browser ever starting.

#include <string>

class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    /// Asks the desktop to open `link` (an http(s) or mailto address). False when the link is
    /// refused or nothing could be started.
    virtual bool Open(const std::string& link) = 0;
    /// The last link asked for, opened or not; empty before the first.
    const std::string& LastLink() const { return lastLink_; }

protected:
    std::string lastLink_;
};
