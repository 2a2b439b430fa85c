/*
 * Writes the rendered frame to a numbered PNG when K is pressed, or whenever Capture is called.
 */
#include "presentation/KV_CaptureScreenshot.h"

#include "platform/core/DataFolder.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/render/Renderer.h"
#include "platform/services/DesktopFolders.h"

void KV_CaptureScreenshot::Update() {
    if (Input::GetKeyDown(SDLK_k)) Capture();
}

std::filesystem::path KV_CaptureScreenshot::Capture() {
    // Counted before the save, so a failed attempt uses up its number too; starting from 0, the
    // first file is GameScreenshot-1.png.
    ++count;
    const std::filesystem::path folder = DesktopFolders::Pictures().value_or(DataFolder::Root());
    const std::filesystem::path file = folder / ("GameScreenshot-" + std::to_string(count) + ".png");
    if (!Renderer::Get().SaveScreenshot(file)) {
        Log("<b><color=orange>SCREENSHOT ► </color></b>could not be written to " + file.string(), LogLevel::Warning);
        return {};
    }
    Log("<b><color=orange>SCREENSHOT ► </color></b>saved to " + file.string());
    return file;
}
