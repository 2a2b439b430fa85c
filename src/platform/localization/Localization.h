#pragma once
// The text tables of the game, one per language, each a JSON file holding one flat object of
// key -> text ("content/localization/en.json"). Texts are looked up by key in the current language
// with the named global parameters filled in.
//
// Parameter rule: a parameter NAME set with SetParameter replaces every "{[NAME]}" in a text, and
// every bare NAME standing as a whole word (not touching a letter, digit or underscore), so both
// "You get {[DUPLICATED_CROWNS]} crowns" and "You get DUPLICATED_CROWNS crowns" work. Substitution
// is one pass: a parameter's value is never searched for other parameters. Names that are not set
// are left as written.

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Result.h"

class Localization {
public:
    /// The outcome of loading a table; a failure's message names the file.
    using LoadResult = Result;

    /// The process-wide tables.
    static Localization& Get();
    /// The old name of Get(), kept until its last callers have moved to Get().
    /// Replaces the process-wide tables by empty ones: no language, no parameters, no subscribers (tests).
    static void Reset();
    /// Shorthand for Get().Get(key).
    static std::string Translate(std::string_view key) { return Get().Get(key); }

    /// Loads every "<language>.json" of `folder`, sorted by name. Files that load are kept even when
    /// another fails; the errors of the others are joined, one line each. When no language is current
    /// yet, "en" becomes current if it loaded, else the first language loaded.
    LoadResult LoadFolder(const std::filesystem::path& folder);
    /// Loads (or reloads) one language from `file`. A broken file keeps the language's earlier table.
    /// The first language loaded becomes current when none is.
    LoadResult LoadLanguage(const std::string& language, const std::filesystem::path& file);

    /// Makes `language` current and notifies OnLanguageChange when it changed. False (logged) when
    /// the language is not loaded; the current language stays.
    bool SetLanguage(std::string_view language);
    /// The current language's name ("en"), empty before any table is loaded.
    const std::string& CurrentLanguage() const { return current_; }
    /// Names of the loaded languages, sorted.
    std::vector<std::string> Languages() const;

    /// Whether the current language has a text under `key`.
    bool HasKey(std::string_view key) const;
    /// The current language's text under `key` with the parameters filled in. A missing key is
    /// logged once ("Missing localization key: KEY") and comes back as the key itself.
    std::string Get(std::string_view key) const;

    /// Sets a named global parameter; it applies to every text looked up afterwards.
    void SetParameter(std::string_view name, std::string value);
    /// Fills the parameters into `text` by the rule above.
    std::string ApplyParameters(std::string_view text) const;

    /// Raised after the current language changed, with its name; subscribers read their texts again.
    Event<const std::string&> OnLanguageChange;

private:
    using Table = std::map<std::string, std::string, std::less<>>;

    std::map<std::string, Table, std::less<>> tables_;
    std::map<std::string, std::string, std::less<>> parameters_;
    std::string current_;
    mutable std::set<std::string, std::less<>> reportedMissing_;
};
