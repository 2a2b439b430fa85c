#pragma once
// A label that knows where its words come from: a localization key, or a composer that builds the
// text from several keys and values. It writes its text at once and again whenever the language
// changes, so every screen, the HUD and the popup follow the settings' language choice without
// being rebuilt. A label hidden during the change catches up when it is shown again.
//
// Screens and managers set localized words through Set rather than writing the label's text, so
// the label remembers how to read them again.

#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

class Text;

class KV_LocalizedText : public Component {
public:
    /// Builds the label's text in the current language.
    using Composer = std::function<std::string()>;

    /// The label shows the current language's text under `key`, now and after every change.
    static KV_LocalizedText& Set(Text& label, std::string key);
    /// The label shows what `compose` returns, now and after every change.
    static KV_LocalizedText& Set(Text& label, Composer compose);
    /// The label's words are its own again (a number, a name): language changes leave it alone.
    static void Release(Text& label);

    /// The key the label reads (empty while a composer builds it).
    const std::string& key() const { return key_; }
    /// Writes the label's text in the current language.
    void Refresh();

    ~KV_LocalizedText() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Text> label_;
    std::string key_;
    Composer compose_;
    std::string language_;  ///< the language the text was last written in
    Event<const std::string&>::Token token_ = 0;
};
