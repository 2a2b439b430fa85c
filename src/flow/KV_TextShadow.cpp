#include "flow/KV_TextShadow.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

void KV_TextShadow::LateUpdate() {
    // After the tweens of the frame, so the copy shows what the source shows.
    Text* shadow = GetComponent<Text>();
    Text* from = source.Get();
    if (!shadow || !from) return;
    shadow->text = from->text;
    shadow->fontSize = from->fontSize;
    shadow->bold = from->bold;
    shadow->alignment = from->alignment;
    shadow->verticalAlignment = from->verticalAlignment;
    shadow->wordWrap = from->wordWrap;
    shadow->color = Color(Vector3(color), color.a * from->color.a);
    shadow->SetEnabled(from->isActiveAndEnabled());
    RectTransform* mine = RectTransform::Of(gameObject());
    const RectTransform* theirs = RectTransform::Of(from->gameObject());
    if (mine && theirs) mine->SetAnchoredPosition(theirs->anchoredPosition() + offset);
    transform().localScale = from->transform().localScale;
}
