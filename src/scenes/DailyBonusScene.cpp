#include "scenes/DailyBonusScene.h"

#include <string>

#include "collection/KV_Egg.h"
#include "content/KV_Database.h"
#include "meta/KV_UIDailyBonus.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/localization/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/UiBuild.h"
#include "presentation/KV_LocalizedText.h"
#include "presentation/KV_AlphaTween.h"
#include "presentation/KV_AutoRotateZ.h"
#include "presentation/KV_AutoMoveX.h"

namespace DailyBonusScene {

namespace {

// The screen's palette: the game's dark ink, a gold bar that the reached days take on, and the
// grey of days still to come.
const Color kWhite{1, 1, 1, 1};
const Color kInk = Math::Rgba(27, 22, 48);
const Color kGold = Math::Rgba(255, 186, 44);
const Color kRibbon = Math::Rgba(240, 120, 48);
const Color kUnlit = Math::Rgba(150, 142, 176);
const Color kPale = Math::Rgba(214, 206, 240);
const Color kContinue = Math::Rgba(46, 194, 126);

constexpr float kBarY = 360;          // centre line of the bar and its circles
constexpr float kBarWidth = 780;      // first circle centre to last circle centre
constexpr float kCircleSize = 112;    // days 1 to 6
constexpr float kMythicSize = 156;    // day 7
constexpr float kUnlitScale = 0.78f;  // circles grow to full size when the bar reaches them
constexpr float kRewardY = -110;      // centre of the reward groups

enum class DayReward { Crowns, MysteryEgg, MythicEgg };

DayReward RewardOf(int day) {
    if (day == KV_UIDailyBonus::kMythicDay) return DayReward::MythicEgg;
    return (day == 1 || day == 3 || day == 4) ? DayReward::MysteryEgg : DayReward::Crowns;
}

std::string MythicEggIcon() {
    if (KV_Database::IsLoaded())
        if (const KV_Egg* egg = KV_Database::Get().GetEgg(KV_UIDailyBonus::kMythicEggID))
            if (!egg->shopIcon.empty()) return egg->shopIcon.path;
    return "eggs/egg_6_icon.svg";
}

Image& Picture(Transform& parent, const std::string& name, const std::string& sprite, Vector2 offset, Vector2 size,
               Color color = kWhite) {
    Image& img = UiBuild::Panel(parent, name, {0.5f, 0.5f}, offset, size, color);
    img.sprite = sprite;
    img.raycastTarget = false;
    return img;
}

Text& Caption(Transform& parent, const std::string& name, const std::string& text, int fontSize, Vector2 offset,
              Vector2 size, Color color) {
    Text& label = UiBuild::Label(parent, name, text, fontSize, {0.5f, 0.5f}, offset, size);
    label.color = color;
    label.bold = true;
    return label;
}

// A reward group: an empty centre object whose scale pops, holding a picture and a caption.
GameObject& RewardGroup(Transform& parent, const std::string& name) {
    RectTransform& rt = RectTransform::Create(name, &parent);
    rt.SetAnchor({0.5f, 0.5f});
    rt.SetAnchoredPosition({0, kRewardY});
    rt.sizeDelta = {900, 900};
    return rt.gameObject();
}

void BuildBar(Transform& root, KV_UIDailyBonus& screen, const std::string& mythicIcon) {
    Picture(root, "BarCard", "ui/daily_card.svg", {0, kBarY - 40}, {1000, 300});
    Picture(root, "BarTrack", "ui/bar_track.svg", {0, kBarY}, {kBarWidth + 40, 64});
    Image& fill = Picture(root, "BarFill", "ui/bar_fill.svg", {0, kBarY}, {kBarWidth, 56}, kGold);
    fill.type = ImageType::Filled;
    fill.fillMethod = FillMethod::Horizontal;
    fill.fillOrigin = FillOrigin::Left;
    fill.SetFillAmount(0);
    screen.fillBar = &fill;

    for (int i = 0; i < KV_UIDailyBonus::kDays; ++i) {
        const float x = -kBarWidth / 2 + kBarWidth * float(i) / float(KV_UIDailyBonus::kMythicDay);
        const DayReward reward = RewardOf(i);
        const bool mythic = reward == DayReward::MythicEgg;
        const float size = mythic ? kMythicSize : kCircleSize;
        Image& circle =
            Picture(root, "Day" + std::to_string(i + 1), mythic ? "ui/day_circle_special.svg" : "ui/day_circle.svg",
                    {x, kBarY}, {size, size}, mythic ? kWhite : kUnlit);
        circle.transform().localScale = Vector3(kUnlitScale, kUnlitScale, 1.0f);
        screen.dayCircles[size_t(i)] = &circle;
        // What the day gives, inside its circle.
        switch (reward) {
            case DayReward::Crowns:
                Picture(circle.transform(), "Icon", "misc/crown.svg", {0, 2}, {70, 70});
                break;
            case DayReward::MysteryEgg:
                Picture(circle.transform(), "Icon", "eggs/egg_mystery_icon.svg", {0, 2}, {56, 70});
                break;
            case DayReward::MythicEgg:
                Picture(circle.transform(), "Icon", mythicIcon, {0, 2}, {64, 80});
                break;
        }
        Text& day = Caption(root, "DayLabel" + std::to_string(i + 1), "", 34, {x, kBarY - 118}, {150, 50}, kInk);
        const std::string number = std::to_string(i + 1);
        KV_LocalizedText::Set(day, [number] { return Localization::Translate("S_DAILY_BONUS.DAY") + " " + number; });
    }
}

void BuildRewards(Transform& root, KV_UIDailyBonus& screen, const std::string& mythicIcon) {
    GameObject& crowns = RewardGroup(root, "CrownsReward");
    Picture(crowns.transform, "Pile", "ui/crown_pile.svg", {0, 40}, {480, 375});
    Text& count = Caption(crowns.transform, "Count", "0", 120, {0, -210}, {600, 140}, kGold);
    screen.crownsTMP = &count;
    UiBuild::Localize(Caption(crowns.transform, "Caption", "", 48, {0, -295}, {700, 64}, kPale),
                      "S_DAILY_BONUS.CROWNS");
    screen.crownsReward = &crowns;

    GameObject& egg = RewardGroup(root, "EggReward");
    Picture(egg.transform, "Egg", "eggs/egg_mystery_icon.svg", {0, 40}, {360, 450});
    UiBuild::Localize(Caption(egg.transform, "Caption", "", 60, {0, -250}, {800, 80}, kWhite),
                      "S_DAILY_BONUS.MYSTERY_EGG");
    screen.eggReward = &egg;

    GameObject& mythic = RewardGroup(root, "MythicEggReward");
    Picture(mythic.transform, "Egg", mythicIcon, {0, 40}, {360, 450});
    UiBuild::Localize(Caption(mythic.transform, "Caption", "", 60, {0, -250}, {800, 80}, kWhite),
                      "S_DAILY_BONUS.MYTHIC_EGG");
    screen.mythicEggReward = &mythic;
}

}  // namespace

void Build(Scene& scene) {
    // The backdrop stays put while the screen fades in over it.
    GameObject& backdrop = UiBuild::Canvas(scene, "Backdrop", 9);
    UiBuild::Fill(backdrop.transform, "Sky", kWhite).sprite = "ui/daily_backdrop.svg";
    // A few clouds drift across the sky, each wrapping round once it is off the left edge.
    struct Drift {
        const char* sprite;
        Vector2 at, size;
        float speed;
    };
    // Faint night clouds in the strips the screen leaves free, above the ribbon and below the button.
    const Drift drifts[] = {{"misc/cloud_1.svg", {-160, 900}, {420, 210}, -22},
                            {"misc/cloud_2.svg", {300, -870}, {360, 180}, -16},
                            {"misc/cloud_3.svg", {-420, -900}, {300, 150}, -28}};
    for (const Drift& d : drifts) {
        const std::string name = "Cloud" + std::to_string(&d - drifts + 1);
        Image& cloud = Picture(backdrop.transform, name, d.sprite, d.at, d.size, Color(1, 1, 1, 0.2f));
        KV_AutoMoveX& drift = cloud.gameObject().AddComponent<KV_AutoMoveX>();
        drift.speed = d.speed;
        drift.resetLimit = -(540 + d.size.x * 0.5f);
    }

    GameObject& canvas = UiBuild::Canvas(scene, "UIDailyBonus", 10);
    canvas.SetActive(false);  // shown once wired
    KV_UIDailyBonus& screen = canvas.AddComponent<KV_UIDailyBonus>();
    screen.canvasGroup = &canvas.AddComponent<CanvasGroup>();
    Transform& root = canvas.transform;

    Picture(root, "Ribbon", "ui/ribbon.svg", {0, 730}, {1000, 312}, kRibbon);
    screen.dailyBonusTMP = &Caption(root, "Title", "", 80, {0, 750}, {760, 110}, kWhite);
    UiBuild::Localize(Caption(root, "Subtitle", "", 36, {0, 560}, {960, 60}, kPale), "S_DAILY_BONUS.COME_BACK");

    // The glow behind the reward lies under the bar's card.
    Image& rays = Picture(root, "Rays", "ui/rays.svg", {0, kRewardY + 40}, {1000, 1000}, kGold);
    rays.color.a = 0.55f;
    // The glow breathes, and sweeps a half turn as the screen opens before it settles.
    KV_AlphaTween& glow = rays.gameObject().AddComponent<KV_AlphaTween>();
    glow.alphaTarget = 0.3f;
    glow.duration = 1.4f;
    KV_AutoRotateZ& sweep = rays.gameObject().AddComponent<KV_AutoRotateZ>();
    sweep.speed = 14.0f;
    sweep.limit = 180.0f;
    const std::string mythicIcon = MythicEggIcon();
    BuildBar(root, screen, mythicIcon);
    BuildRewards(root, screen, mythicIcon);

    screen.dailyBonusButton =
        &UiBuild::Localize(UiBuild::LabelButton(root, "ContinueButton", "", {0.5f, 0.5f}, {0, -700}, {580, 170},
                                                kContinue, [] {}),  // the screen listens while shown
                           "S_DAILY_BONUS.CONTINUE");
    canvas.SetActive(true);
}

}  // namespace DailyBonusScene
