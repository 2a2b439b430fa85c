/*
 * Uses the second colour for the special theme and the first otherwise, even without a game mode;
 * fewer than two colours change nothing.
 */
#include "world/KV_PineBushColorSwitcher.h"

#include "flow/KV_GameMode.h"
#include "world/KV_Theme.h"
#include "platform/render/SpriteRenderer.h"

void KV_PineBushColorSwitcher::OnEnable() {
    if (bushColors.size() < 2) return;
    const KV_Theme* theme = KV_GameMode::instance ? KV_GameMode::instance->currentTheme : nullptr;
    shownColor = theme && theme->id == kSpecialTheme ? bushColors[1] : bushColors[0];
    if (bushSpriteRenderer) bushSpriteRenderer->color = shownColor;
}
