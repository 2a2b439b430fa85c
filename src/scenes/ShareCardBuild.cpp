/*
 * Builds the picture card for sharing a run and connects it to the share button. The card lives on
 * its own disabled canvas, and the share manager on the same object keeps references to the parts
 * that change: the dragon and the score. The saved message belongs to the visible screen instead,
 * and a press of the button leads to ShareScore.
 */
#include "scenes/ShareCardBuild.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/localization/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/UiBuild.h"
#include "services/KV_ShareManager.h"

namespace ShareCardBuild {

namespace {

const Color kWhite{1, 1, 1, 1};
const Color kGold = Math::Rgba(255, 200, 70);
const Color kPale = Math::Rgba(214, 206, 240);

// Takes the centre with y growing downwards and flips the sign for the UI, so {512, 256} with size
// {1024, 512} covers the card exactly.
Image& Art(Transform& parent, const char* name, const char* sprite, Vector2 centre, Vector2 size,
           Color color = kWhite) {
    // Card pixels from its top-left corner.
    Image& image = UiBuild::Panel(parent, name, {0, 1}, {centre.x, -centre.y}, size, color);
    image.sprite = sprite;
    image.raycastTarget = false;
    return image;
}

}  // namespace

KV_ShareManager& Build(Scene& scene, Transform& screen, Button& shareButton) {
    // The card's own canvas stays disabled: the renderer never draws it on screen and it takes no
    // touches; the share manager draws it into the picture.
    GameObject& root = scene.CreateGameObject("ShareCard");
    Canvas& canvas = root.AddComponent<Canvas>();
    canvas.SetEnabled(false);
    KV_ShareManager& share = root.AddComponent<KV_ShareManager>();
    share.shareCard = &canvas;

    RectTransform& card =
        UiBuild::Rect(root.transform, "Card", {0, 1}, {0, 0}, {KV_ShareManager::kWidth, KV_ShareManager::kHeight});
    // With anchor and pivot both at the top left and a zero offset, the card's corner sits on the
    // canvas's corner.
    card.pivot = {0, 1};
    Transform& c = card.transform();
    Art(c, "Background", "ui/share_card.svg", {512, 256}, {1024, 512});
    Art(c, "Logo", "misc/logo.svg", {270, 120}, {460, 180});
    Art(c, "Rays", "ui/rays.svg", {760, 256}, {520, 520}, Math::Rgba(255, 210, 110, 120));
    share.shareDragon = &Art(c, "Dragon", "dragons/western_1_up.svg", {760, 250}, {400, 400});

    Art(c, "TowerIcon", "ui/tower.svg", {95, 372}, {100, 100}, kGold);
    // Labels bypass Art, so their y is already negative. Both boxes start at x = 350 - 180 = 170,
    // which lines up the left-aligned title and score, and they end at 530, before the dragon
    // begins at 560.
    Text& towers = UiBuild::Localize(UiBuild::Label(c, "TowersTitle", "", 44, {0, 1}, {350, -285}, {360, 60}),
                                     "S_POSTGAME.TOWERS");
    towers.color = kPale;
    towers.bold = true;
    towers.alignment = HorizontalAlignment::Left;
    Text& score = UiBuild::Label(c, "Score", "0", 130, {0, 1}, {350, -385}, {360, 150});
    score.color = kWhite;
    score.bold = true;
    score.alignment = HorizontalAlignment::Left;
    share.shareScoreTMP = &score;

    // On the screen: a note under the buttons once a picture is written.
    Text& saved = UiBuild::Label(screen, "ShareSavedMessage", "", 34, {0.5f, 0}, {0, 120}, {1000, 110});
    saved.color = kPale;
    // Hidden until needed; the manager holds the reference to show it.
    saved.gameObject().SetActive(false);
    share.savedMessageTMP = &saved;

    // The listener may outlive the manager, so it holds a Ref and does nothing once that is empty.
    Ref<KV_ShareManager> self = &share;
    shareButton.AddListener([self] {
        if (self) self->ShareScore();
    });
    return share;
}

}  // namespace ShareCardBuild
