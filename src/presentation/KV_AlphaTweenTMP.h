#pragma once
// KV_AlphaTween for a label: fades its text's alpha to a target and back, without end.

#include "presentation/KV_AlphaTween.h"

class Text;

class KV_AlphaTweenTMP : public KV_AlphaTween {
public:
    Ref<Text> tmp;  ///< its own label when unset

    void Start() override;
};
