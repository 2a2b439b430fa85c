/*
 * Re-copies the source label's look onto the text of its own object each frame, and keeps the
 * looked-up components between frames.
 */
#include "flow/KV_TextShadow.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

void KV_TextShadow::LateUpdate() {
    // After the tweens of the frame, so the copy shows what the source shows.
    if (!shadow_ || shadow_->IsDestroying()) shadow_ = GetComponent<Text>();
    Text* shadow = shadow_.Get();
    Text* from = source.Get();
    if (!shadow || !from) return;
    shadow->text = from->text;
    shadow->fontSize = from->fontSize;
    shadow->bold = from->bold;
    shadow->alignment = from->alignment;
    shadow->verticalAlignment = from->verticalAlignment;
    shadow->wordWrap = from->wordWrap;
    // The alphas multiply: a source faded to 0.5 gives the default shadow 0.6 * 0.5 = 0.3.
    shadow->color = Color(Vector3(color), color.a * from->color.a);
    // Only the text component is switched, so this object keeps updating and can show the copy
    // again.
    shadow->SetEnabled(from->isActiveAndEnabled());
    if (!mine_ || mine_->IsDestroying()) mine_ = RectTransform::Of(gameObject());
    if (!theirs_ || theirs_->IsDestroying() || theirsOf_.Get() != from) {
        theirs_ = RectTransform::Of(from->gameObject());
        theirsOf_ = from;
    }
    RectTransform* mine = mine_.Get();
    const RectTransform* theirs = theirs_.Get();
    // Set from the source's position, never added to its own, so the offset can't build up: y 100
    // gives 92.
    if (mine && theirs) mine->SetAnchoredPosition(theirs->anchoredPosition() + offset);
    transform().localScale = from->transform().localScale;
}
