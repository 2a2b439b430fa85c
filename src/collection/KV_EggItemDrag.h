#pragma once
// The floating egg icon under the finger while an egg is dragged from the grid. It knows when it
// lies over the drop area of the nest in the middle (the nest lights up when it can take the egg)
// and ends the drag when the finger lifts.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class Canvas;
class Image;
class KV_NestManager;
class RectTransform;

class KV_EggItemDrag : public Component {
public:
    Ref<Canvas> myCanvas;
    Ref<KV_NestManager> nestManager;
    Ref<Image> image;             ///< the icon shown
    Ref<RectTransform> dropArea;  ///< over the centre nest
    Vector3 size{1.25f, 1.25f, 1.25f};
    bool onSocket = false;

    void Start() override;
    void Update() override;

    /// Pops in at full size under the finger.
    void Show();
    /// Shrinks away and switches off.
    void Hide();
    /// Moves to the pointer.
    void Reposition();
    /// Entering and leaving the drop area.
    void OnSocketEnter();
    void OnSocketExit();
    /// Whether the icon's rect overlaps the drop area now.
    bool OverDropArea() const;

private:
    bool dragging_ = false;
};
