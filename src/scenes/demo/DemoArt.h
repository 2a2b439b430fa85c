#pragma once
// Pictures the demo scene draws when the game's art is not installed: simple shapes registered
// with the sprite cache under "demo/..." names.

#include <string>

namespace DemoArt {
/// Registers the fallback pictures (idempotent).
void Register();
/// `preferred` when that art exists, else the named fallback.
std::string Pick(const std::string& preferred, const std::string& fallback);
}  // namespace DemoArt
