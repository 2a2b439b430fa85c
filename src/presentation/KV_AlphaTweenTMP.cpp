/*
 * Hands the label to KV_AlphaTween as its image before the base Start runs.
 */
#include "presentation/KV_AlphaTweenTMP.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

void KV_AlphaTweenTMP::Start() {
    if (!tmp) tmp = gameObject().GetComponent<Text>();
    image = tmp.Get();
    KV_AlphaTween::Start();
}
