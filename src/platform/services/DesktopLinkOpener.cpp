/*
 * Vets a link, then starts xdg-open on it as a child process without waiting for the outcome. The
 * link is recorded before the check, so a refused one is remembered too. A true result means that
 * the process was started, or that launching is turned off and the link was only logged.
 */
#include "platform/services/DesktopLinkOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <thread>

#include "platform/log/Log.h"

extern char** environ;

bool DesktopLinkOpener::IsOpenable(const std::string& link) {
    // As unsigned char, UTF-8 bytes of 0x80 and above stay clear of the control-character test; as
    // negative chars they would fail it.
    for (unsigned char c : link)
        if (c < 0x20 || c == 0x7f) return false;
    for (const char* scheme : {"https://", "http://", "mailto:"})
        if (link.rfind(scheme, 0) == 0 && link.size() > std::char_traits<char>::length(scheme)) return true;
    return false;
}

bool DesktopLinkOpener::Open(const std::string& link) {
    lastLink_ = link;
    if (!IsOpenable(link)) {
        Log("Refused to open the link \"" + link + "\": only web and mail addresses are opened", LogLevel::Warning);
        return false;
    }
    if (!launch_) {
        Log("Link to open: " + link);
        return true;
    }
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(link.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        Log("Could not open the link \"" + link + "\": xdg-open is not available", LogLevel::Warning);
        return false;
    }
    Log("Opened the link: " + link);
    // xdg-open may wait for the browser; reap it off the frame so it leaves no zombie behind.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}
