#pragma once
// A screen whose content the finger can scroll (the nest ring, the store, the quests). A spinning
// egg on such a screen turns only while the screen is not being scrolled, so a swipe across the
// egg moves the screen instead of spinning it. Screen controllers implement this beside Component;
// KV_DragAndRotateSlowDown finds them in the scene when it starts.

class KV_ScrollingScreen {
public:
    virtual ~KV_ScrollingScreen() = default;
    /// True while the finger drags the screen's content.
    virtual bool IsScrolling() const = 0;
};
