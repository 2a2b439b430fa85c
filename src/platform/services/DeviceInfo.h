#pragma once
// What the desktop says about itself, for support mails: the computer's model (as its firmware
// names it) and the operating system's name.

#include <string>

namespace DeviceInfo {
/// The product name the firmware gives ("ThinkPad X1 Carbon"), else "Desktop computer".
std::string Model();
/// The system's pretty name ("Debian GNU/Linux 12 (bookworm)"), else SDL's platform name.
std::string OperatingSystem();
}  // namespace DeviceInfo
