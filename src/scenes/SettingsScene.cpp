/*
 * Assembles the settings screen in code, on one canvas whose manager component receives the parts
 * it works with. Small helpers build a heading, toggle, choice pill or action button, and Build
 * lays them out from top to bottom with fixed offsets. Localised captions are created empty and
 * stored with their key in the manager's localizedTexts, so that list has to be complete before
 * UpdateTMPLanguage runs. The canvas stays inactive while fields are being filled, and is switched
 * on only after the delete popup exists.
 */
#include "scenes/SettingsScene.h"

#include <string>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "presentation/KV_FramerateButton.h"
#include "presentation/KV_LanguageButton.h"
#include "presentation/KV_Popup.h"
#include "presentation/KV_QualityButton.h"
#include "presentation/KV_SettingsButton.h"
#include "presentation/KV_SettingsManager.h"
#include "scenes/PopupBuild.h"
#include "scenes/UiBuild.h"

namespace SettingsScene {

namespace {

// Anchor at the middle of the parent's top edge. Offsets measured from it are negative downwards,
// so y = -545 lies 545 units below the top.
const Vector2 kTop{0.5f, 1.0f};
const Color kWhite{1, 1, 1, 1};
const Color kInk = Math::Rgba(27, 22, 48);
const Color kBackdrop = Math::Rgba(38, 32, 64);
const Color kCard = Math::Rgba(255, 255, 255, 22);
const Color kAccent = Math::Rgba(247, 181, 56);
const Color kPale = Math::Rgba(214, 206, 240);
const Color kDanger = Math::Rgba(232, 84, 84);

// The text starts empty and gets its words through the key registered here. The pointer and key
// stay in the manager's list, so the text must live as long as that list is used.
Text& Heading(Transform& parent, KV_SettingsManager& manager, const char* name, const char* key, float y) {
    Text& text = UiBuild::Label(parent, name, "", 44, kTop, {0, y}, {960, 64});
    text.bold = true;
    text.color = kPale;
    manager.localizedTexts.emplace_back(&text, key);
    return text;
}

// A choice of a row: a pill that fills when selected, its caption in the opposite colour.
template <typename T>
T& Choice(Transform& parent, KV_SettingsManager& manager, const std::string& name, const std::string& caption,
          Vector2 offset, Vector2 size) {
    // The pill, its button and the component T share one object, while the caption is a child of
    // the same size.
    RectTransform& rt = UiBuild::Rect(parent, name, kTop, offset, size);
    Image& face = rt.gameObject().AddComponent<Image>();
    face.color = kAccent;
    Button& button = rt.gameObject().AddComponent<Button>();
    // The font follows the pill's height: a 96 high pill gives int(40.32), so size 40.
    Text& label = UiBuild::Label(rt.transform(), "Label", caption, int(size.y * 0.42f), {0.5f, 0.5f}, {0, 0}, size);
    label.bold = true;
    // T can be any component that has these six fields. The level, rate or language it stands for
    // is not set here, so the caller must fill it in before the canvas wakes.
    T& choice = rt.gameObject().AddComponent<T>();
    choice.settingsManager = &manager;
    choice.button = &button;
    choice.buttonImage = &face;
    choice.buttonTMP = &label;
    choice.filledColor = kAccent;
    choice.unfilledColor = kInk;
    return choice;
}

// Builds a round switch at column x with its caption 120 lower. The caption is a child of the
// parent rather than of the switch, so hiding or moving the switch leaves it in place.
void Toggle(Transform& parent, SettingType type, const char* name, const char* on, const char* off, float x,
            KV_SettingsManager& manager, const char* captionKey) {
    RectTransform& rt = UiBuild::Rect(parent, name, kTop, {x, -330}, {170, 170});
    Image& circle = rt.gameObject().AddComponent<Image>();
    circle.color = kAccent;
    rt.gameObject().AddComponent<Button>();
    // Both icons lie at the centre of the circle. They ignore raycasts so that a touch on the
    // picture still reaches the button underneath.
    auto icon = [&](const char* iconName, const char* sprite, Color color) -> Image& {
        Image& img = UiBuild::Panel(rt.transform(), iconName, {0.5f, 0.5f}, {0, 0}, {100, 100}, color);
        img.sprite = sprite;
        img.raycastTarget = false;
        return img;
    };
    // The "on" icon is dark to stand out on the accent-filled circle; the "off" icon takes the
    // accent colour itself and would vanish on that fill.
    Image& onImage = icon("OnImage", on, kInk);
    Image& offImage = icon("OffImage", off, kAccent);
    Text& caption = UiBuild::Label(parent, std::string(name) + "Caption", "", 34, kTop, {x, -450}, {320, 50});
    caption.color = kPale;
    manager.localizedTexts.emplace_back(&caption, captionKey);
    // The component is added after both icons exist and receives the circle too, so one object
    // holds everything needed to show either state.
    auto& toggle = rt.gameObject().AddComponent<KV_SettingsButton>();
    toggle.settingType = type;
    toggle.buttonImage = &circle;
    toggle.settingOnImage = &onImage;
    toggle.settingOffImage = &offImage;
}

// Returns the button with no listener attached, and Build stores it in the manager. A caller that
// passes label receives the caption there instead of having it registered, and in that case key is
// not read and may be null.
Button& Action(Transform& parent, KV_SettingsManager& manager, const char* name, const char* key, Vector2 offset,
               Color color, Ref<Text>* label = nullptr) {
    Button& button = UiBuild::LabelButton(parent, name, "", kTop, offset, {470, 110}, color, {});
    // The caption is looked up among the children, with true passed because the canvas is still
    // inactive while this runs.
    Text* text = button.gameObject().GetComponentInChildren<Text>(true);
    if (text) {
        text->color = kInk;
        text->fontSize = 34;
        if (label)
            *label = text;
        else
            manager.localizedTexts.emplace_back(text, key);
    }
    return button;
}

}  // namespace

// Groups are placed by hand: the three headings sit 200 apart (-545, -745, -945) and each row of
// pills lies 85 below its heading. Inserting a row means shifting the offsets of whatever follows
// it.
void Build(Scene& scene) {
    GameObject& canvas = UiBuild::Canvas(scene, "Canvas", 10);
    // Built asleep: every part wakes with its fields set, when the canvas is switched on at the end.
    canvas.SetActive(false);
    Transform& root = canvas.transform;
    UiBuild::Fill(root, "Background", kBackdrop);
    auto& manager = canvas.AddComponent<KV_SettingsManager>();

    Text& title = UiBuild::Label(root, "Title", "", 84, kTop, {0, -130}, {700, 120});
    title.bold = true;
    manager.localizedTexts.emplace_back(&title, "S_SETTINGS.SETTINGS");
    Button& back = UiBuild::IconButton(root, "BackButton", "ui/back.svg", {0.0f, 1.0f}, {110, -130}, 120, {});
    manager.signButton = &back;

    // Spans y from -245 to -495, which holds the switches (-245 to -415) and their captions (-425
    // to -475). It is created before them so that they lie over it.
    UiBuild::Panel(root, "TogglesCard", kTop, {0, -370}, {1000, 250}, kCard);
    Toggle(root, SettingType::Vibration, "VibrationToggle", "ui/vibration.svg", "ui/vibration_off.svg", -300, manager,
           "S_SETTINGS.VIBRATION");
    Toggle(root, SettingType::Music, "MusicToggle", "ui/music_on.svg", "ui/music_off.svg", 0, manager,
           "S_SETTINGS.MUSIC");
    Toggle(root, SettingType::Sound, "SoundToggle", "ui/sound_on.svg", "ui/sound_off.svg", 300, manager,
           "S_SETTINGS.SOUND");

    Heading(root, manager, "QualityHeading", "S_SETTINGS.QUALITYLEVEL", -545);
    const std::pair<QualityLevel, const char*> levels[] = {{QualityLevel::Low, "S_SETTINGS.QUALITYLEVEL_LOW"},
                                                           {QualityLevel::Medium, "S_SETTINGS.QUALITYLEVEL_MEDIUM"},
                                                           {QualityLevel::High, "S_SETTINGS.QUALITYLEVEL_HIGH"}};
    // Pills are centred at x = -320, 0 and 320, and their 290 width leaves gaps of 30. The bound
    // must follow the length of levels.
    for (int i = 0; i < 3; ++i) {
        auto& q = Choice<KV_QualityButton>(root, manager, std::string("Quality") + std::to_string(i), "",
                                           {-320.0f + 320.0f * float(i), -630}, {290, 96});
        q.qualityLevel = levels[i].first;
        manager.localizedTexts.emplace_back(q.buttonTMP, levels[i].second);
        manager.qualityButtons.emplace_back(&q);
    }

    Heading(root, manager, "FramerateHeading", "S_SETTINGS.FRAMERATE", -745);
    // The number is both the caption and the value stored in fpsLevel, so these captions need no
    // localisation key.
    const int rates[] = {30, 45, 60, 90, 120, 240};
    for (int i = 0; i < 6; ++i) {
        // Six pills 150 wide at steps of 164 run from x = -410 to 410, with gaps of 14. A seventh
        // would be centred at 574, outside the row.
        auto& f = Choice<KV_FramerateButton>(root, manager, "Framerate" + std::to_string(rates[i]),
                                             std::to_string(rates[i]), {-410.0f + 164.0f * float(i), -830}, {150, 96});
        f.fpsLevel = rates[i];
        manager.framerateButtons.emplace_back(&f);
    }

    Heading(root, manager, "LanguageHeading", "S_SETTINGS.LANGUAGE", -945);
    // Each language is written in its own tongue and stays that way whichever language is active,
    // so it is not registered in localizedTexts.
    const std::pair<const char*, const char*> languages[] = {{"en", "English"}, {"es", "Español"}};
    for (int i = 0; i < 2; ++i) {
        auto& l = Choice<KV_LanguageButton>(root, manager, std::string("Language_") + languages[i].first,
                                            languages[i].second, {-240.0f + 480.0f * float(i), -1030}, {440, 96});
        l.languageKey = languages[i].first;
        manager.languageButtons.emplace_back(&l);
    }

    // Account, support and debug: two columns of buttons.
    const float left = -250, right = 250;
    // The login caption goes to loginButtonTMP and stays out of localizedTexts, so the manager can
    // set its words separately; hence the null key.
    manager.loginButton =
        &Action(root, manager, "LoginButton", nullptr, {left, -1170}, kAccent, &manager.loginButtonTMP);
    manager.rateUsButton = &Action(root, manager, "RateUsButton", "S_SETTINGS.RATE_US", {right, -1170}, kAccent);
    manager.achievementsButton =
        &Action(root, manager, "AchievementsButton", "S_SETTINGS.ACHIEVEMENTS", {left, -1300}, kAccent);
    manager.leaderboardsButton =
        &Action(root, manager, "LeaderboardButton", "S_SETTINGS.LEADERBOARD", {right, -1300}, kAccent);
    manager.supportButton = &Action(root, manager, "SupportButton", "S_SETTINGS.SUPPORT", {left, -1430}, kPale);
    manager.deleteSaveButton =
        &Action(root, manager, "DeleteSaveButton", "S_SETTINGS.DELETE_GAME_SAVEDATA", {right, -1430}, kDanger);
    manager.unlockAllDragonsButton =
        &Action(root, manager, "UnlockAllDragonsButton", "S_SETTINGS.UNLOCK_ALL_DRAGONS", {left, -1560}, kPale);
    manager.debugConsoleButton =
        &Action(root, manager, "DebugConsoleButton", "S_SETTINGS.DEBUG_CONSOLE", {right, -1560}, kPale);

    // Credits.
    Text& credits = UiBuild::Label(root, "CreditsTitle", "", 40, kTop, {0, -1670}, {900, 56});
    credits.bold = true;
    credits.color = kPale;
    manager.localizedTexts.emplace_back(&credits, "S_SETTINGS.CREDITS");
    Text& art = UiBuild::Label(root, "ArtAndProgramming", "", 30, kTop, {0, -1720}, {900, 44});
    art.color = kPale;
    manager.localizedTexts.emplace_back(&art, "S_SETTINGS.ART_AND_PROGRAMMING");
    Text& club = UiBuild::Label(root, "MusicClub", "", 30, kTop, {0, -1790}, {900, 90});
    club.color = kPale;
    // Has no key in localizedTexts; the manager reaches this line through clubTMP alone.
    manager.clubTMP = &club;
    Text& icons = UiBuild::Label(root, "SkillIcons", "", 30, kTop, {0, -1862}, {900, 44});
    icons.color = kPale;
    manager.localizedTexts.emplace_back(&icons, "S_SETTINGS.SKILL_ICONS");

    PopupBuild::Settings popup;
    popup.name = "DeleteSavePopup";
    popup.titleKey = "S_SETTINGS.DELETE_SAVE_POPUP_TITLE";
    popup.subtitleKey = "S_SETTINGS.DELETE_SAVE_POPUP_SUBTITLE";
    popup.leftKey = "S_SETTINGS.DELETE_SAVE_POPUP_KEEP";
    popup.rightKey = "S_SETTINGS.DELETE_SAVE_POPUP_DELETE";
    popup.isError = true;
    popup.getUIColor = false;
    // DeleteSaveData is called without an instance, so the handler captures nothing and does not
    // depend on the manager's lifetime.
    popup.onRight = [] { KV_SettingsManager::DeleteSaveData(); };
    manager.deleteSavePopup = &PopupBuild::Build(root, popup);

    canvas.SetActive(true);
    // Runs last, when the canvas is awake and all the text and key pairs above have been
    // registered.
    manager.UpdateTMPLanguage();
}

}  // namespace SettingsScene
