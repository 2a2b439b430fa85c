/*
 * Builds the overlay's list rows out of images and texts at fixed places. Achievement and Score
 * each create a full-width face with Row, then hang their parts on it through Picture, Words or
 * At, all measured from the parent's top-left corner. As y points up, places further down are
 * negative, including the `top` a caller passes in. Nothing is kept between calls: a row shows the
 * values it was built with and goes away with its parent.
 */
#include "services/KV_GameServicesRows.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/localization/Localization.h"
#include "platform/services/GameServices.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/KV_Achievements.h"

namespace KV_GameServicesRows {

namespace {

// The two faces are the same white and differ only in opacity; score rows use the stronger one for
// first place.
const Color kRowLocked = Math::Rgba(255, 255, 255, 14);
const Color kRowUnlocked = Math::Rgba(255, 255, 255, 30);
const Color kBarBack = Math::Rgba(255, 255, 255, 28);
const Color kDim = Math::Rgba(190, 182, 222);
const Color kFaint = Math::Rgba(140, 130, 176);
const Color kWhite{1, 1, 1, 1};

// A rect pinned by its top-left corner `offset` (x right, y up) from the parent's top-left.
RectTransform& At(Transform& parent, const char* name, Vector2 offset, Vector2 size) {
    RectTransform& rt = RectTransform::Create(name, &parent);
    rt.SetAnchor({0, 1});
    rt.pivot = {0, 1};
    rt.SetAnchoredPosition(offset);
    rt.sizeDelta = size;
    return rt;
}

Image& Picture(Transform& parent, const char* name, const char* sprite, Vector2 offset, Vector2 size, Color color) {
    Image& image = At(parent, name, offset, size).gameObject().AddComponent<Image>();
    image.sprite = sprite;
    image.color = color;
    // Pictures take no touches, so a drag that starts on one can reach the row's face and scroll
    // the list.
    image.raycastTarget = false;
    return image;
}

Text& Words(Transform& parent, const char* name, const std::string& words, int fontSize, Vector2 offset, Vector2 size,
            Color color, HorizontalAlignment alignment = HorizontalAlignment::Left) {
    Text& text = At(parent, name, offset, size).gameObject().AddComponent<Text>(words);
    text.fontSize = fontSize;
    text.color = color;
    text.alignment = alignment;
    return text;
}

// The row itself, full width of the list; a raycast target so drags on it scroll the list.
RectTransform& Row(Transform& parent, const char* name, float top, float height, Color color) {
    RectTransform& row = RectTransform::Create(name, &parent);
    row.anchorMin = {0, 1};
    row.anchorMax = {1, 1};
    row.pivot = {0.5f, 1};
    row.SetAnchoredPosition({0, top});
    // The anchors span the parent's width, so a width delta of 0 means exactly as wide as the
    // list.
    row.sizeDelta = {0, height};
    Image& face = row.gameObject().AddComponent<Image>();
    face.sprite = "ui/row.svg";
    face.color = color;
    return row;
}

std::string Percent(double percent) {
    // Progress above 100 is kept as sent, but a view never shows more than done.
    const double shown = std::clamp(percent, 0.0, 100.0);
    // Rounded down, so 99.9 reads 99% and 100% appears only when it is really reached.
    return std::to_string(int(std::floor(shown))) + "%";
}

// "2026-12-24 20:45:57" -> "2026-12-24 20:45": the seconds say nothing to a player.
std::string ShortDate(const std::string& date) { return date.size() > 16 ? date.substr(0, 16) : date; }

}  // namespace

void Achievement(Transform& parent, const AchievementState& a, float top, float height, Color accent) {
    RectTransform& row = Row(parent, "Achievement", top, height, a.unlocked ? kRowUnlocked : kRowLocked);
    Transform& t = row.transform();
    const float badge = 100;
    // Centres the badge vertically: in a row 190 high it starts 45 below the top and leaves 45
    // under it.
    Picture(t, "Badge", a.unlocked ? "ui/star.svg" : "ui/lock.svg", {30, -(height - badge) / 2}, {badge, badge},
            a.unlocked ? accent : kFaint);
    Text& name = Words(t, "Name", a.id, 40, {160, -18}, {530, 56}, a.unlocked ? kWhite : kDim);
    name.bold = true;
    // An unlocked achievement reads 100% whatever progress is stored with it.
    Text& percent = Words(t, "Percent", Percent(a.unlocked ? 100.0 : a.percent), 44, {700, -16}, {170, 60},
                          a.unlocked ? accent : kDim, HorizontalAlignment::Right);
    percent.bold = true;
    const std::string key = KV_Achievements::DescriptionKey(a.id);
    // A key without a text comes back unchanged, which the next line uses to recognise it.
    std::string description = Localization::Translate(key);
    if (description == key) description.clear();  // a description not written yet shows nothing
    Text& what = Words(t, "Description", description, 28, {160, -78}, {710, 72}, kDim);
    what.verticalAlignment = VerticalAlignment::Top;
    // The bar along the bottom, the unlock date at its end.
    Image& back = At(t, "Bar", {160, -(height - 36)}, {530, 14}).gameObject().AddComponent<Image>();
    // In a row 190 high the bar lies 154 to 168 below the top, which leaves 22 under it.
    back.color = kBarBack;
    back.raycastTarget = false;
    Image& fill = At(back.transform(), "Fill", {0, 0}, {530, 14}).gameObject().AddComponent<Image>();
    fill.color = a.unlocked ? accent : kDim;
    fill.raycastTarget = false;
    fill.type = ImageType::Filled;
    fill.fillMethod = FillMethod::Horizontal;
    // The fill amount runs from 0 to 1: 40 percent gives 0.4, or 212 of the bar's 530 units. The
    // clamp keeps progress sent above 100 within the bar.
    fill.SetFillAmount(float(std::clamp(a.percent, 0.0, 100.0) / 100.0));
    // Needs both the unlock and a stored date. The first ten characters are the day, as in
    // "2026-12-24"; a shorter text is shown whole.
    if (a.unlocked && !a.unlockedAt.empty())
        Words(t, "Date", a.unlockedAt.substr(0, 10), 26, {700, -(height - 52)}, {170, 36}, kDim,
              HorizontalAlignment::Right);
}

void Score(Transform& parent, int rank, const LeaderboardEntry& entry, float top, float height, Color accent) {
    // First place alone gets the brighter face, tower and score, while the accent disc below goes
    // to ranks 1 to 3.
    RectTransform& row = Row(parent, "Score", top, height, rank == 1 ? kRowUnlocked : kRowLocked);
    Transform& t = row.transform();
    const float badge = 84;
    Image& disc =
        Picture(t, "Rank", "ui/row.svg", {30, -(height - badge) / 2}, {badge, badge}, rank <= 3 ? accent : kBarBack);
    // A child of the disc with the same size and no offset, so the centred number sits in the
    // middle of it. Its colour turns dark on the accent disc to stay readable.
    Text& number = Words(disc.transform(), "Number", std::to_string(rank), 40, {0, 0}, {badge, badge},
                         rank <= 3 ? Math::Rgba(27, 22, 48) : kWhite, HorizontalAlignment::Center);
    number.bold = true;
    Picture(t, "Tower", "ui/tower.svg", {150, -(height - 64) / 2}, {64, 64}, rank == 1 ? accent : kDim);
    Text& score = Words(t, "Value", std::to_string(entry.score), 56, {230, -(height - 70) / 2}, {300, 70},
                        rank == 1 ? accent : kWhite);
    score.bold = true;
    // The box ends at 520 + 350 = 870, the same right edge as the achievements' percent and date
    // (700 + 170).
    Words(t, "Date", ShortDate(entry.date), 30, {520, -(height - 44) / 2}, {350, 44}, kDim, HorizontalAlignment::Right);
}

}  // namespace KV_GameServicesRows
