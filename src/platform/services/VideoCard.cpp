/*
 * Builds a full-screen card of sprites and text, poses it from the real time played and reports
 * once how it ended. Open sets the times, builds the parts and poses them for time 0; from then on
 * Update adds the frame's time and either poses the card again or ends it. The close button and
 * the clock both go through End, where ended_ lets only the first one through. Muting and the
 * keyboard block follow the component being enabled and disabled.
 */
#include "platform/services/VideoCard.h"

#include <cmath>

#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/localization/Localization.h"
#include "platform/time/Time.h"
#include "platform/tween/Ease.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

constexpr float kTwoPi = 6.2831853f;
constexpr float kTopBarHeight = 170.0f;
constexpr int kEmbers = 9;
constexpr int kTwinkles = 6;
const Color kGold{1.0f, 0.80f, 0.28f, 1.0f};
const Color kNight{0.106f, 0.086f, 0.188f, 1.0f};

// Every part is placed from the card's top-left corner in canvas pixels (y down), about its pivot.
RectTransform& Place(Transform& parent, const std::string& name, Vector2 at, Vector2 size,
                     Vector2 pivot = {0.5f, 0.5f}) {
    RectTransform& rt = RectTransform::Create(name, &parent);
    // The anchor is the parent's top-left corner and anchored y grows upwards, so a y of 380 down
    // the canvas is stored as -380. MoveTo flips the sign the same way.
    rt.SetAnchor({0.0f, 1.0f});
    rt.pivot = pivot;
    rt.sizeDelta = size;
    rt.SetAnchoredPosition({at.x, -at.y});
    return rt;
}

Image& Picture(Transform& parent, const std::string& name, const std::string& sprite, Vector2 at, Vector2 size,
               Vector2 pivot = {0.5f, 0.5f}) {
    Image& img = Place(parent, name, at, size, pivot).gameObject().AddComponent<Image>();
    img.sprite = sprite;
    // Decoration lets touches through to whatever lies under it; Build turns this back on for the
    // sky alone.
    img.raycastTarget = false;
    return img;
}

Text& Label(Transform& parent, const std::string& name, const std::string& text, int size, Vector2 at, Vector2 box,
            HorizontalAlignment align = HorizontalAlignment::Center) {
    Text& label = Place(parent, name, at, box).gameObject().AddComponent<Text>(text);
    label.fontSize = size;
    label.alignment = align;
    return label;
}

void MoveTo(RectTransform& rt, Vector2 at) { rt.SetAnchoredPosition({at.x, -at.y}); }

// Brings v into [lo, hi). fmod keeps the sign of its input, so the span is added and the remainder
// taken again: -300 in [-220, 1300) gives -80, then 1440, and comes out as 1220.
float Wrap(float v, float lo, float hi) {
    const float span = hi - lo;
    return lo + std::fmod(std::fmod(v - lo, span) + span, span);
}

void SetMuted(bool muted) {
    if (!Runtime::Exists()) return;
    if (AudioSystem* audio = Runtime::Current().FindModule<AudioSystem>()) audio->mixer().SetMuted(muted);
}

}  // namespace

// `seconds` must be above 0, since Animate divides by it. The returned card lasts only until the
// end of the frame in which it ends.
VideoCard& VideoCard::Open(float seconds, float closesAt, std::function<void(VideoResult)> onEnd) {
    GameObject& go = Runtime::Current().BaseScene().CreateGameObject(kObjectName);
    go.AddComponent<Canvas>().SetSortOrder(kSortOrder);
    VideoCard& card = go.AddComponent<VideoCard>();
    card.duration_ = seconds;
    // Capped at the duration, so Update can tell the endings apart: for a 5 s video, closesAt 8
    // becomes 5 and finishes, while 2 stays 2 and skips.
    card.closesAt_ = closesAt < seconds ? closesAt : seconds;
    card.onEnd_ = std::move(onEnd);
    card.Build();
    card.Animate(0.0f);
    return card;
}

int VideoCard::SecondsLeft() const {
    const float left = duration_ - elapsed_;
    // Rounds up, so 2.3 s left shows 3. The small allowance stops a rounding error such as 3.00005
    // from showing 4.
    return left <= 0.0f ? 0 : int(std::ceil(left - 1e-4f));
}

Button& VideoCard::closeButton() const { return *close_.Get(); }

void VideoCard::OnEnable() {
    SetMuted(true);
    Input::SetKeyboardBlocked(true);  // keys, like touches, do not reach the game beneath
}

// Tied to disabling rather than to End, so a card switched off by other code gives the sound and
// the keys back too.
void VideoCard::OnDisable() {
    SetMuted(false);
    Input::SetKeyboardBlocked(false);
}

void VideoCard::Update() {
    if (ended_) return;
    elapsed_ += Time::unscaledDeltaTime();
    // Summed frame times can land a hair short of the mark; the allowance ends the video now
    // instead of one frame later.
    if (elapsed_ >= closesAt_ - 1e-4f) {
        End(closesAt_ < duration_ ? VideoResult::Skipped : VideoResult::Finished);
        return;
    }
    Animate(elapsed_);
}

void VideoCard::End(VideoResult result) {
    if (ended_) return;
    // Set before anything else, so a Close called from the steps below or from the callback does
    // nothing.
    ended_ = true;
    // Off the screen (and the sound back) at once; the object itself goes at the end of the frame.
    gameObject().SetActive(false);
    Object::Destroy(&gameObject());
    // Runs last, with the sound and keys already restored. If the callback opens another card,
    // that card's mute then holds; run earlier, this card's OnDisable would undo it.
    auto onEnd = std::move(onEnd_);
    if (onEnd) onEnd(result);
}

// Makes the parts from back to front, sky first and captions last, and fills the references that
// Animate uses unchecked, so it has to run before the first Animate.
void VideoCard::Build() {
    Transform& root = transform();

    // The picture covers the whole canvas and is the one thing touches reach while it shows.
    Image& sky = Picture(root, "Screen", "ads/video_sky.svg", {540, 960}, {1080, 1920});
    sky.raycastTarget = true;

    sun_ = RectTransform::Of(Picture(root, "Sun", "ads/video_sun.svg", {720, 1180}, {620, 620}).gameObject());
    const Vector2 twinkleAt[kTwinkles] = {{120, 260}, {330, 520}, {610, 300}, {880, 470}, {990, 760}, {200, 820}};
    for (int i = 0; i < kTwinkles; ++i) {
        Image& star = Picture(root, "Twinkle", "ads/video_ember.svg", twinkleAt[i], {34, 34});
        star.color = {1.0f, 0.96f, 0.85f, 1.0f};
        twinkles_.push_back(&star);
    }
    // Each seed is a start x, a y and a speed to the left in pixels per second; the rect is filled
    // in below.
    const Drift cloudSeeds[] = {{{}, 180, 620, 38}, {{}, 760, 760, 26}, {{}, 460, 980, 52}, {{}, 1040, 1130, 34}};
    const Vector2 cloudSizes[] = {{300, 150}, {220, 110}, {360, 180}, {260, 130}};
    for (int i = 0; i < 4; ++i) {
        Image& cloud =
            Picture(root, "Cloud", "ads/video_cloud.svg", {cloudSeeds[i].x0, cloudSeeds[i].y}, cloudSizes[i]);
        cloud.color = {1, 1, 1, 0.9f};
        Drift d = cloudSeeds[i];
        d.rect = RectTransform::Of(cloud.gameObject());
        clouds_.push_back(d);
    }
    // The three ground strips hang from their bottom-left corner and are 2160 wide, twice the
    // canvas, so they still cover it when Animate has shifted them by almost 1080.
    hillsFar_ = RectTransform::Of(
        Picture(root, "HillsFar", "ads/video_hills_far.svg", {0, 1920}, {2160, 700}, {0, 0}).gameObject());
    hillsNear_ = RectTransform::Of(
        Picture(root, "HillsNear", "ads/video_hills_near.svg", {0, 1920}, {2160, 560}, {0, 0}).gameObject());
    foreground_ = RectTransform::Of(
        Picture(root, "Foreground", "ads/video_foreground.svg", {0, 1920}, {2160, 360}, {0, 0}).gameObject());

    // Animate places the embers, so they start at the corner. embers_ and emberImages_ share one
    // index.
    for (int i = 0; i < kEmbers; ++i) {
        Image& ember = Picture(root, "Ember", "ads/video_ember.svg", {0, 0}, {46, 46});
        embers_.push_back(RectTransform::Of(ember.gameObject()));
        emberImages_.push_back(&ember);
    }

    // The dragon: a body and two wings that beat about the shoulder, moved as one.
    RectTransform& flyer = Place(root, "Dragon", {540, 930}, {560, 350});
    flyer_ = &flyer;
    // The pivot near the lower right of the picture is the shoulder the wing turns about. The far
    // wing is made before the body and the near one after it, to lie on either side of it.
    Image& far = Picture(flyer.transform(), "FarWing", "ads/video_wing.svg", {0, 0}, {330, 275}, {0.89f, 0.1f});
    far.color = {0.62f, 0.55f, 0.75f, 1.0f};
    farWing_ = RectTransform::Of(far.gameObject());
    // Unlike the other parts, the wings are anchored to the dragon's middle, so these offsets run
    // from its centre with y up.
    farWing_->SetAnchor({0.5f, 0.5f});
    farWing_->SetAnchoredPosition({30, 24});
    Picture(flyer.transform(), "Body", "ads/video_dragon.svg", {280, 175}, {560, 350});
    Image& near = Picture(flyer.transform(), "NearWing", "ads/video_wing.svg", {0, 0}, {380, 316}, {0.89f, 0.1f});
    nearWing_ = RectTransform::Of(near.gameObject());
    nearWing_->SetAnchor({0.5f, 0.5f});
    nearWing_->SetAnchoredPosition({4, 8});

    RectTransform& slogan = Place(root, "Slogan", {540, 380}, {1040, 160});
    slogan_ = &slogan;
    // Shadow and words share the slogan's parent, so they pop and sway together; the shadow sits 6
    // pixels right and down.
    Text& shadow = Label(slogan.transform(), "Shadow", Localization::Translate(kSloganKey), 84, {526, 86}, {1040, 160});
    shadow.bold = true;
    shadow.color = {0.1f, 0.04f, 0.2f, 0.45f};
    Text& words = Label(slogan.transform(), "Words", Localization::Translate(kSloganKey), 84, {520, 80}, {1040, 160});
    words.bold = true;
    words.color = {1.0f, 0.95f, 0.86f, 1.0f};

    // Top bar: what this is, how long to the reward, and the way out.
    Image& bar = Picture(root, "TopBar", "", {540, kTopBarHeight * 0.5f}, {1080, kTopBarHeight});
    bar.color = {kNight.r, kNight.g, kNight.b, 0.62f};
    Transform& top = bar.transform();
    Image& badge = Picture(top, "Badge", "ads/video_pill.svg", {94, 85}, {104, 58});
    badge.color = kGold;
    Text& ad = Label(badge.transform(), "Label", "AD", 34, {52, 29}, {104, 58});
    ad.bold = true;
    ad.color = kNight;
    // Placed by its centre: a left edge at 170 plus half of the 600 width. The countdown below
    // lines up the same way.
    Text& title = Label(top, "Title", Localization::Translate(kTitleKey), 44, {170 + 300, 62}, {600, 60},
                        HorizontalAlignment::Left);
    title.bold = true;
    Text& countdown = Label(top, "Countdown", "", 32, {170 + 300, 116}, {600, 44}, HorizontalAlignment::Left);
    countdown.color = {1.0f, 0.86f, 0.55f, 1.0f};
    countdown_ = &countdown;

    RectTransform& closeRect = Place(top, "Close", {985, 85}, {124, 124});
    // Made without Picture, which would turn off the touches the button needs.
    Image& closeImage = closeRect.gameObject().AddComponent<Image>();
    closeImage.sprite = "ads/video_close.svg";
    Button& close = closeRect.gameObject().AddComponent<Button>();
    close.AddListener([this] { Close(); });
    close_ = &close;
    Image& ring = Picture(closeRect.transform(), "Ring", "ads/video_ring.svg", {62, 62}, {132, 132});
    ring.type = ImageType::Filled;
    ring.fillMethod = FillMethod::Radial360;
    ring.fillOrigin = FillOrigin::Top;
    ring.fillClockwise = false;
    ring.color = kGold;
    ring_ = &ring;

    // Bottom: what to do, and how far the video has got.
    Text& caption = Label(root, "Caption", Localization::Translate(kCaptionKey), 36, {540, 1790}, {960, 60});
    caption.color = {1.0f, 0.93f, 0.88f, 1.0f};
    Image& track = Picture(root, "ProgressTrack", "", {540, 1862}, {960, 14});
    track.color = {1, 1, 1, 0.22f};
    Image& fill = Picture(track.transform(), "ProgressFill", "", {480, 7}, {960, 14});
    fill.type = ImageType::Filled;
    fill.fillMethod = FillMethod::Horizontal;
    fill.fillOrigin = FillOrigin::Left;
    fill.color = kGold;
    progress_ = &fill;
}

// Poses everything from t alone, with no step carried from frame to frame. The countdown reads
// elapsed_ through SecondsLeft, so t must equal elapsed_.
void VideoCard::Animate(float t) {
    const float left = duration_ - t;
    // The text is rebuilt only when the second changes; shownSeconds_ starts at -1, so the first
    // call fills it.
    if (int s = SecondsLeft(); s != shownSeconds_) {
        shownSeconds_ = s;
        countdown_->text = Localization::Translate(kRewardInKey) + " " + std::to_string(s);
    }
    // The ring empties while the bar fills: 2 s into a 5 s video they stand at 0.6 and 0.4.
    ring_->SetFillAmount(left / duration_);
    progress_->SetFillAmount(t / duration_);

    // The dragon glides in a slow figure, nose up as it climbs, wings beating twice a second.
    const Vector2 at{540.0f + 60.0f * std::sin(t * 0.9f), 930.0f + 48.0f * std::sin(t * 2.3f)};
    MoveTo(*flyer_, at);
    flyer_->transform().SetLocalEulerAngles({0, 0, 6.0f * std::cos(t * 2.3f)});
    const float beat = std::sin(t * kTwoPi * 2.0f);
    nearWing_->transform().SetLocalEulerAngles({0, 0, -6.0f - 36.0f * beat});
    // The far wing trails the near one by 0.35 radians, about 0.03 s, so the two do not move as
    // one.
    farWing_->transform().SetLocalEulerAngles({0, 0, -14.0f - 30.0f * std::sin(t * kTwoPi * 2.0f - 0.35f)});

    // Sparks of its breath puff out ahead and fade.
    const Vector2 mouth = at + Vector2{236.0f, -34.0f};
    for (int i = 0; i < kEmbers; ++i) {
        // Each ember's life runs from 0 to 1 in about 0.77 s, staggered by a ninth between
        // neighbours.
        const float phase = std::fmod(t * 1.3f + float(i) / kEmbers, 1.0f);
        const Vector2 p =
            mouth + Vector2{phase * 300.0f, phase * 50.0f + 22.0f * std::sin(phase * 7.0f + float(i) * 2.1f)};
        MoveTo(*embers_[size_t(i)], p);
        const float s = 0.5f + phase * 1.1f;
        embers_[size_t(i)]->transform().localScale = {s, s, 1};
        // Fades in over the first sixth of its life and is clear again at the end, so the jump
        // back to the mouth is not seen.
        emberImages_[size_t(i)]->color.a = (1.0f - phase) * std::min(1.0f, phase * 6.0f);
    }

    // The widest cloud is 360, so at -220 its right edge is at -40 and at 1300 its left edge is at
    // 1120: it wraps off screen.
    for (Drift& c : clouds_) MoveTo(*c.rect, {Wrap(c.x0 - c.speed * t, -220.0f, 1300.0f), c.y});
    // Nearer strips scroll faster, for depth. Each jumps back after 1080 pixels, which stays
    // unseen only if its picture repeats at that width. The far hills sit 250 higher, to rise
    // above the near ones.
    MoveTo(*hillsFar_, {-std::fmod(36.0f * t, 1080.0f), 1920.0f - 250.0f});
    MoveTo(*hillsNear_, {-std::fmod(110.0f * t, 1080.0f), 1920.0f});
    MoveTo(*foreground_, {-std::fmod(230.0f * t, 1080.0f), 1920.0f});

    const float glow = 1.0f + 0.05f * std::sin(t * 1.6f);
    sun_->transform().localScale = {glow, glow, 1};
    for (size_t i = 0; i < twinkles_.size(); ++i)
        twinkles_[i]->color.a = 0.35f + 0.65f * (0.5f + 0.5f * std::sin(t * 3.1f + float(i) * 1.7f));

    // The slogan pops in and then sways gently.
    const float pop = Easing::Evaluate(Ease::OutBack, (t - 0.25f) / 0.6f);
    slogan_->transform().localScale = {pop, pop, 1};
    slogan_->transform().SetLocalEulerAngles({0, 0, 2.0f * std::sin(t * 1.7f)});
}
