#pragma once
// Sharing the run's score: a 1024 x 512 card with the score and the current dragon, drawn off
// screen and handed to the desktop as a picture: written to the user's pictures folder (the data
// folder when there is none, and always in headless runs), with a message saying where.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/time/Routine.h"

class Canvas;
class Image;
class RenderTexture;
class Text;

class KV_ShareManager : public Component {
public:
    static constexpr int kWidth = 1024, kHeight = 512;
    static constexpr const char* kFileName = "shareScore.png";

    Ref<Canvas> shareCard;  ///< a disabled canvas: drawn only into the picture
    Ref<Text> shareScoreTMP;
    Ref<Image> shareDragon;
    std::string shareKey;       ///< the localized share message
    Ref<Text> savedMessageTMP;  ///< on the screen: where the picture went

    KV_ShareManager();
    ~KV_ShareManager() override;

    void Awake() override;
    void Start() override;

    /// The card shows the run's score and the current dragon.
    void UpdateSharingInfo();
    /// Cancels a share in progress, then at the end of this frame draws the card and hands it on.
    void ShareScore();

    /// The file the last share wrote, if it did.
    const std::optional<std::filesystem::path>& lastShared() const { return lastShared_; }

    /// Where a share goes: the pictures folder on a desktop that has one, else the data folder.
    static std::filesystem::path ShareFolder(bool desktop, const std::optional<std::filesystem::path>& pictures,
                                             const std::filesystem::path& dataFolder);

private:
    Routine ShareRoutine();
    void Capture();
    void ShowSavedMessage(const std::filesystem::path& file);

    std::unique_ptr<RenderTexture> picture_;
    RoutineId routine_ = 0;
    std::optional<std::filesystem::path> lastShared_;
};
