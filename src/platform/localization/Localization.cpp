/*
 * Loads key-to-text tables from JSON files, one per language, and returns texts of the current
 * language with parameters filled in. LoadFolder passes each file to LoadLanguage; load problems
 * come back as text in the LoadResult. Lookups go through current_ into tables_, and a missing key
 * yields the key itself. Get and ApplyParameters read the parameters at each call, so a changed
 * parameter shows only in texts fetched afterwards.
 */
#include "platform/localization/Localization.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/JsonText.h"
#include "platform/log/Log.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kLocalizationTag = "<b><color=yellow>LOCALIZATION ► </color></b>";

// Only ASCII counts, so each byte of a multi-byte UTF-8 character ends a word.
bool IsWordChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

Localization& Localization::Get() {
    static Localization instance;
    return instance;
}

// Assigns to the same instance, so references obtained from Get() stay valid.
void Localization::Reset() { Get() = Localization(); }

Localization::LoadResult Localization::LoadLanguage(const std::string& language, const fs::path& file) {
    const std::string name = file.string();
    std::ifstream in(file, std::ios::binary);
    std::error_code ec;
    // Opening a directory as a stream can succeed on some systems, hence the second test.
    if (!in || !fs::is_regular_file(file, ec)) return {name + ": the language file is missing or unreadable"};
    std::ostringstream text;
    text << in.rdbuf();

    nlohmann::json doc;
    try {
        doc = JsonText::Parse(text.str());
    } catch (const nlohmann::json::parse_error& e) {
        return {name + ": not valid JSON (" + e.what() + ")"};
    }
    if (!doc.is_object()) return {name + ": must hold one object of key -> text, not " + doc.type_name()};
    // The table is filled locally and stored only once the whole file has passed, so a bad file
    // leaves the language's earlier table in place.
    Table table;
    for (const auto& [key, value] : doc.items()) {
        if (!value.is_string())
            return {name + ": the value of \"" + key + "\" must be a text, not " + value.type_name()};
        table.emplace(key, value.get<std::string>());
    }
    tables_[language] = std::move(table);
    // The first language loaded becomes current, without invoking OnLanguageChange.
    if (current_.empty()) current_ = language;
    return {};
}

Localization::LoadResult Localization::LoadFolder(const fs::path& folder) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return {folder.string() + ": the localization folder is missing"};
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    // A failed listing leaves the loop without entries, so this must come before the empty test to
    // report the real cause.
    if (ec) return {folder.string() + ": cannot list the folder (" + ec.message() + ")"};
    if (files.empty()) return {folder.string() + ": holds no language file (<language>.json)"};
    // Directory order is unspecified. Sorting fixes the order of errors and which language comes
    // first.
    std::sort(files.begin(), files.end());

    // Has to be read before the loop, since LoadLanguage sets current_.
    const bool hadLanguage = !current_.empty();
    LoadResult result;
    for (const auto& file : files) {
        LoadResult one = LoadLanguage(file.stem().string(), file);
        // A bad file does not stop the others; the errors are joined, one after another.
        if (!one.ok()) result.error += (result.error.empty() ? "" : "\n") + one.error;
    }
    // On a first load of de.json and en.json, "de" becomes current in the loop and "en" replaces
    // it here. A language set earlier is kept.
    if (!hadLanguage && tables_.contains("en")) current_ = "en";
    return result;
}

bool Localization::SetLanguage(std::string_view language) {
    if (!tables_.contains(language)) {
        Log(std::string(kLocalizationTag) + "Language \"" + std::string(language) +
                "\" is not loaded; staying with \"" + current_ + "\"",
            LogLevel::Warning);
        return false;
    }
    if (current_ == language) return true;
    current_ = std::string(language);
    // current_ is already updated, so listeners that fetch texts get the new language. Choosing
    // the current language again returns early and does not notify.
    OnLanguageChange.Invoke(current_);
    return true;
}

std::vector<std::string> Localization::Languages() const {
    std::vector<std::string> names;
    for (const auto& [name, table] : tables_) names.push_back(name);
    return names;
}

bool Localization::HasKey(std::string_view key) const {
    auto table = tables_.find(current_);
    return table != tables_.end() && table->second.contains(key);
}

std::string Localization::Get(std::string_view key) const {
    auto table = tables_.find(current_);
    if (table != tables_.end())
        if (auto it = table->second.find(key); it != table->second.end()) return ApplyParameters(it->second);
    // insert reports whether the key was new, so each missing key is logged once, whichever
    // language lacks it.
    if (reportedMissing_.insert(std::string(key)).second)
        Log(std::string(kLocalizationTag) + "Missing localization key: " + std::string(key), LogLevel::Warning);
    return std::string(key);
}

void Localization::SetParameter(std::string_view name, std::string value) {
    if (auto it = parameters_.find(name); it != parameters_.end())
        it->second = std::move(value);
    else
        parameters_.emplace(std::string(name), std::move(value));
}

// Replaces both {[NAME]} markers and bare words that equal a parameter name. With COUNT set to 3,
// "{[COUNT]} of COUNTS" becomes "3 of COUNTS", because words match only whole. Inserted values are
// not scanned again, so a value may contain a parameter name.
std::string Localization::ApplyParameters(std::string_view text) const {
    if (parameters_.empty()) return std::string(text);
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (text.compare(i, 2, "{[") == 0) {
            size_t close = text.find("]}", i + 2);
            if (close != std::string_view::npos) {
                auto it = parameters_.find(text.substr(i + 2, close - i - 2));
                // A marker with an unknown name falls through, and its brackets are copied like
                // other characters.
                if (it != parameters_.end()) {
                    out += it->second;
                    i = close + 2;
                    continue;
                }
            }
        }
        if (IsWordChar(text[i]) && (i == 0 || !IsWordChar(text[i - 1]))) {
            size_t end = i;
            while (end < text.size() && IsWordChar(text[end])) ++end;
            std::string_view word = text.substr(i, end - i);
            auto it = parameters_.find(word);
            out += it != parameters_.end() ? std::string_view(it->second) : word;
            i = end;
            continue;
        }
        out += text[i++];
    }
    return out;
}
