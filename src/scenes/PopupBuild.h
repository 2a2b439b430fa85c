#pragma once
// Builds a configured confirmation popup inside a screen's canvas: the dark overlay, the panel with
// its title, optional subtitle, picture, optional price row and optional mystery-egg counter, and
// the cancel and confirm buttons. The rows present are laid out top to bottom; the words are
// localized here. The owner keeps the returned popup, sets its price when it has one and calls
// Show; its answers arrive through `onLeft` and `onRight` (capture Refs, not raw pointers: the
// calls live as long as the buttons).
//
//   PopupBuild::Settings s;
//   s.titleKey = "S_STORE.NOT_ENOUGH_CROWNS_POPUP_TITLE";
//   s.leftKey = "S_STORE.NOT_ENOUGH_CROWNS_POPUP_NO";
//   s.rightKey = "S_STORE.NOT_ENOUGH_CROWNS_POPUP_YES";
//   s.isError = true;
//   noCrownsPopup = &PopupBuild::Build(canvas.transform, s);
//
// Object names, for the driver's press: <name>/Panel/LeftButton, .../RightButton, and with the
// counter .../Counter/MinusButton and .../Counter/PlusButton.

#include <functional>
#include <string>

#include "platform/core/Math.h"

class KV_Popup;
class Transform;

namespace PopupBuild {

struct Settings {
    std::string name = "Popup";
    std::string titleKey;                               ///< localization key of the title
    std::string subtitleKey;                            ///< a subtitle row when set
    std::string leftKey;                                ///< the cancel caption
    std::string rightKey;                               ///< the confirm caption (a counter popup writes its own)
    std::string picture = "eggs/egg_mystery_icon.svg";  ///< under assets/sprites
    bool hasPrice = false;                              ///< a price row (the owner sets the price)
    std::string price;                                  ///< a first price, whole crowns
    bool hasCounter = false;                            ///< 1 to 10 mystery eggs; implies the price row
    bool isError = false;
    bool isTransactional = false;
    bool isNest = false;
    bool getUIColor = true;
    Color primaryColor{1.0f, 0.84f, 0.35f, 1.0f};  ///< the price pulses from secondary to this
    Color secondaryColor{1.0f, 0.97f, 0.86f, 1.0f};
    std::function<void()> onLeft, onRight;  ///< the owner's answers
};

/// The popup, hidden, as the last child of `parent` (so it lies over the screen).
KV_Popup& Build(Transform& parent, const Settings& settings);

}  // namespace PopupBuild
