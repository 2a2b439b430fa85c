#pragma once
// The K key saves the frame as "GameScreenshot-<count>.png" in the user's pictures folder (the
// data folder when there is none) and logs where it went.

#include <cstdint>
#include <filesystem>

#include "platform/core/Component.h"

class KV_CaptureScreenshot : public Component {
public:
    int32_t count = 0;

    void Update() override;
    /// Saves the next screenshot; the file written, or an empty path (logged) when it failed.
    std::filesystem::path Capture();
};
