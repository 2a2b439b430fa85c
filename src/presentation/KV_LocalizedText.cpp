/*
 * Keeps a label's text in step with the current language. Set attaches or reuses a
 * KV_LocalizedText on the label's object, stores a key or a composer and writes the text through
 * Refresh. While enabled, the component refreshes on each language change; language_ records when
 * the text was last current, so OnEnable can tell whether a change was missed.
 */
#include "presentation/KV_LocalizedText.h"

#include "platform/core/GameObject.h"
#include "platform/localization/Localization.h"
#include "platform/ui/Text.h"

namespace {

KV_LocalizedText& On(Text& label) {
    KV_LocalizedText* localized = label.gameObject().GetComponent<KV_LocalizedText>();
    return localized ? *localized : label.gameObject().AddComponent<KV_LocalizedText>();
}

}  // namespace

KV_LocalizedText& KV_LocalizedText::Set(Text& label, std::string key) {
    KV_LocalizedText& localized = On(label);
    localized.label_ = &label;
    localized.key_ = std::move(key);
    // Refresh prefers a composer to a key, so one left from an earlier Set would hide the new key.
    localized.compose_ = nullptr;
    localized.Refresh();
    return localized;
}

KV_LocalizedText& KV_LocalizedText::Set(Text& label, Composer compose) {
    KV_LocalizedText& localized = On(label);
    localized.label_ = &label;
    localized.key_.clear();
    localized.compose_ = std::move(compose);
    localized.Refresh();
    return localized;
}

void KV_LocalizedText::Release(Text& label) {
    // The component and the text on screen both stay; with no key and no composer, Refresh has
    // nothing to write.
    if (auto* localized = label.gameObject().GetComponent<KV_LocalizedText>()) {
        localized->key_.clear();
        localized->compose_ = nullptr;
    }
}

void KV_LocalizedText::Refresh() {
    // A newly added component has no label until Set assigns it, so a refresh from its OnEnable
    // does nothing.
    if (!label_) return;
    language_ = Localization::Get().CurrentLanguage();
    if (compose_)
        label_->text = compose_();
    else if (!key_.empty())
        label_->text = Localization::Translate(key_);
}

// A label torn down without being switched off (a runtime ending) must not stay subscribed.
KV_LocalizedText::~KV_LocalizedText() { Localization::Get().OnLanguageChange.Unsubscribe(token_); }

void KV_LocalizedText::OnEnable() {
    token_ = Localization::Get().OnLanguageChange.Subscribe([this](const std::string&) { Refresh(); });
    // Hidden while the language changed: catch up before the label is seen.
    if (language_ != Localization::Get().CurrentLanguage()) Refresh();
}

void KV_LocalizedText::OnDisable() {
    Localization::Get().OnLanguageChange.Unsubscribe(token_);
    token_ = 0;
}
