/*
 * Adds half of scrollSpeed per second to a running y offset and copies it to the image: speed 0.5
 * moves it by 0.25 each second.
 */
#include "world/KV_VerticalParallax.h"

#include "platform/time/Time.h"
#include "world/KV_SceneryImage.h"

void KV_VerticalParallax::Start() {
    if (!image) image = GetComponent<KV_SceneryImage>();
}

void KV_VerticalParallax::Update() {
    textureOffset.y += Time::deltaTime() * scrollSpeed * 0.5f;
    if (image) image->mainTextureOffset.y = textureOffset.y;  // the base map's offset
}
