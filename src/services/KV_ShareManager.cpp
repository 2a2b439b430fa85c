/*
 * Fills a card canvas with the run's score and dragon and turns it into a PNG on demand.
 * UpdateSharingInfo fills the card, at Start and whenever it is called again; ShareScore starts a
 * coroutine that waits for the end of the frame and then runs Capture, which renders, picks a
 * folder, saves and shows the message. Capture does not refresh the card, so a score that has
 * changed needs UpdateSharingInfo first. A failed render or save ends the share and leaves
 * lastShared_ as it was.
 */
#include "services/KV_ShareManager.h"

#include <fstream>
#include <sstream>

#include "dragon/KV_Dragon.h"
#include "flow/KV_GameMode.h"
#include "platform/core/DataFolder.h"
#include "platform/core/GameObject.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Sprites.h"
#include "platform/services/DesktopFolders.h"
#include "platform/services/PlatformServices.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

// The dragon's art with its own colours, registered under a name of its own so an image can show it.
std::string ColouredDragonArt(const KV_Dragon& dragon) {
    const std::string& path = dragon.dragonUp.path;
    if (path.empty()) return {};
    std::ifstream in(Sprites::Resolve(path));
    // Art that cannot be opened falls back to its plain path, without the dragon's colours.
    if (!in) return path;
    std::stringstream text;
    text << in.rdbuf();
    std::string svg =
        Sprites::ReplaceKeyColours(text.str(), KeyColours::Of(dragon.primaryColor, dragon.secondaryColor));
    // Works on the text already recoloured above, so these replacements match the colours as they
    // stand after the key colours are swapped.
    svg = Sprites::ReplaceColours(svg, dragon.dragonUp.replacements);
    const std::string name = "share/dragon_" + std::to_string(dragon.id) + ".svg";
    Sprites::RegisterText(name, std::move(svg));
    return name;
}

}  // namespace

// Defined here, where RenderTexture is a complete type: the header only declares it, and the
// unique_ptr member needs the full type to destroy it.
KV_ShareManager::KV_ShareManager() = default;
KV_ShareManager::~KV_ShareManager() = default;

void KV_ShareManager::Awake() {
    shareKey = Localization::Translate("S_POSTGAME.SHARE_MESSAGE");
    picture_ = std::make_unique<RenderTexture>(kWidth, kHeight);
    picture_->clearColor = Math::Rgba(28, 24, 58);
}

void KV_ShareManager::Start() { UpdateSharingInfo(); }

void KV_ShareManager::UpdateSharingInfo() {
    const KV_GameMode* mode = KV_GameMode::instance;
    if (shareScoreTMP) shareScoreTMP->text = std::to_string(mode ? mode->currentScore : 0);
    if (shareDragon && mode && mode->currentDragon) {
        shareDragon->sprite = ColouredDragonArt(*mode->currentDragon);
        shareDragon->transform().localScale = Vector3(1.0f);
    }
}

void KV_ShareManager::ShareScore() {
    // A share still waiting for the end of its frame is dropped, so two calls in one frame give
    // one picture.
    if (routine_) StopCoroutine(routine_);
    routine_ = StartCoroutine(ShareRoutine());
}

Routine KV_ShareManager::ShareRoutine() {
    // The card is drawn once this frame's changes are all in.
    co_await EndOfFrame();
    // Cleared before the capture, so that a later ShareScore does not try to stop a routine that
    // has done its waiting.
    routine_ = 0;
    Capture();
}

std::filesystem::path KV_ShareManager::ShareFolder(bool desktop, const std::optional<std::filesystem::path>& pictures,
                                                   const std::filesystem::path& dataFolder) {
    return desktop && pictures ? *pictures : dataFolder;
}

void KV_ShareManager::Capture() {
    if (!shareCard || !picture_ || !picture_->Render(*shareCard)) {
        Log("The score card could not be drawn", LogLevel::Warning);
        return;
    }
    const ServicesOptions& options = PlatformServices::Get().options();
    const std::filesystem::path data = options.dataFolder.empty() ? DataFolder::Root() : options.dataFolder;
    // Headless runs and tests keep to the data folder, as they keep links to themselves.
    const std::filesystem::path file =
        ShareFolder(options.openLinks, options.openLinks ? DesktopFolders::Pictures() : std::nullopt, data) / kFileName;
    if (!picture_->SavePng(file)) return;
    lastShared_ = file;
    Log("Score card saved in " + file.string() + ": " + shareKey);
    ShowSavedMessage(file);
}

void KV_ShareManager::ShowSavedMessage(const std::filesystem::path& file) {
    Ref<Text> label = savedMessageTMP;
    if (!label) return;
    label->text = Localization::Translate("S_POSTGAME.SHARE_SAVED") + "\n" + file.string();
    label->gameObject().SetActive(true);
    // The fade of an earlier message would dim and hide the new text too soon. The new one starts
    // fading after 4 s and is hidden 0.6 s later.
    TweenManager::Get().Kill(*label);
    Tween::Value(1.0f, 0.0f, 0.6f,
                 [label](float a) {
                     if (label) label->color.a = a;
                 })
        .From(1.0f)
        .SetDelay(4.0f)
        .SetUpdate(true)
        .OnComplete([label] {
            if (label) label->gameObject().SetActive(false);
        })
        .SetTarget(*label);
}
