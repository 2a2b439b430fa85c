#pragma once
// "S_PopupTest": a plain screen that owns two popups, one asking a price and one with the
// mystery-egg counter, and a button to open each. It answers each popup the way a store would and
// writes the answer on screen, so tests and screenshots can use the popups before their screens.
//   buttons: S_PopupTest/Canvas/PriceButton, .../CounterButton; popups: .../PricePopup, .../CounterPopup

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class KV_Popup;
class Scene;
class Text;

class PopupTestScreen : public Component {
public:
    Ref<KV_Popup> pricePopup;
    Ref<KV_Popup> counterPopup;
    Ref<Text> answerTMP;
    int confirmations = 0;  ///< right presses the owner saw
    int cancellations = 0;  ///< left presses the owner saw
    std::string lastAnswer;

    void Answer(const std::string& words, bool confirmed);
};

namespace PopupTestScene {
void Build(Scene& scene);
}
