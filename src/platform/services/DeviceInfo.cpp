/*
 * Reads the model and system name from Linux system files, falling back to a fixed text or SDL's
 * platform name when a file is missing or its value is blank.
 */
#include "platform/services/DeviceInfo.h"

#include <fstream>

#include <SDL.h>

namespace {

std::string Trimmed(std::string s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

}  // namespace

std::string DeviceInfo::Model() {
    std::ifstream in("/sys/devices/virtual/dmi/id/product_name");
    std::string line;
    if (in && std::getline(in, line)) {
        line = Trimmed(line);
        if (!line.empty()) return line;
    }
    return "Desktop computer";
}

std::string DeviceInfo::OperatingSystem() {
    std::ifstream in("/etc/os-release");
    std::string line;
    const std::string key = "PRETTY_NAME=";
    while (std::getline(in, line)) {
        if (line.rfind(key, 0) != 0) continue;
        std::string value = Trimmed(line.substr(key.size()));
        // The size test keeps a lone quote from being treated as a pair. A quoted "Debian" is 8
        // characters long, and substr(1, 6) leaves the name.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\''))
            value = value.substr(1, value.size() - 2);
        if (!value.empty()) return value;
    }
    return SDL_GetPlatform();
}
