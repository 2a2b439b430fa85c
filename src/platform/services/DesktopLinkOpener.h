#pragma once
// The desktop's link opener: xdg-open started directly (no shell), with the link as its only
// argument. Headless runs and tests only record the link.

#include "platform/services/LinkOpener.h"

class DesktopLinkOpener : public LinkOpener {
public:
    explicit DesktopLinkOpener(bool launch) : launch_(launch) {}
    bool Open(const std::string& link) override;

    /// Only web and mail addresses without control characters are handed on: the link comes from
    /// content and player-visible text, never a file or a program to run.
    static bool IsOpenable(const std::string& link);

private:
    bool launch_;
};
