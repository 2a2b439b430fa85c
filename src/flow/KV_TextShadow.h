#pragma once
// A dark copy drawn just under a label, so light accent texts read over bright skies too. It sits
// on its own label, made right before the source so it draws first, and follows the source every
// frame: its words, size, scale and fading.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class RectTransform;
class Text;

class KV_TextShadow : public Component {
public:
    Ref<Text> source;
    /// The shadow's colour at the source's full alpha.
    Color color{0.106f, 0.086f, 0.188f, 0.6f};
    /// Canvas pixels from the source (y up).
    Vector2 offset{0.0f, -8.0f};

    void LateUpdate() override;

private:
    // What the copy follows the source with, found once (again only once the one found goes).
    Ref<Text> shadow_;
    Ref<RectTransform> mine_, theirs_;
    Ref<Text> theirsOf_;  ///< the source `theirs_` belongs to
};
