/*
 * Reads tagged label text in a single left-to-right scan and turns it into styled runs, plain text
 * or a yes/no on colour. Walk drives the scan: at a '<' it asks ReadTag for the tag's shape and
 * ApplyTag for its meaning, and hands characters and breaks to callbacks. Parse and Strip differ
 * just in those callbacks, so they agree on what counts as a tag. Text that fails either step
 * comes out literally.
 */
#include "platform/ui/RichText.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace RichText {

namespace {

struct Tag {
    std::string name;  // lower case
    std::string value;
    bool closing = false;
    size_t length = 0;  // characters consumed, 0 when the text at that point is not a tag
};

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Expects `pos` to be at a '<'. This checks the shape and not the name, so an unknown word in
// brackets still gets a length and is left for ApplyTag to refuse.
Tag ReadTag(std::string_view text, size_t pos) {
    Tag tag;
    size_t end = text.find('>', pos);
    size_t nextOpen = text.find('<', pos + 1);
    // Another '<' before the '>' means this one is plain text. In "a < b <b>" the first '<' is at
    // 2, the next at 6 and the '>' at 8, so the bracket at 2 is literal and the one at 6 is a tag.
    if (end == std::string_view::npos || (nextOpen != std::string_view::npos && nextOpen < end)) return tag;
    std::string_view body = text.substr(pos + 1, end - pos - 1);
    if (!body.empty() && body[0] == '/') {
        tag.closing = true;
        body.remove_prefix(1);
    }
    if (!body.empty() && body.back() == '/') body.remove_suffix(1);  // <br/>
    size_t eq = body.find('=');
    tag.name = Lower(body.substr(0, eq));
    if (eq != std::string_view::npos) {
        std::string_view v = body.substr(eq + 1);
        // Quotes come off as a matching pair; the size check keeps a lone quote from counting as
        // both ends.
        if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
            v = v.substr(1, v.size() - 2);
        tag.value = std::string(v);
    }
    tag.length = end - pos + 1;
    return tag;
}

bool ParseColor(const std::string& value, Color& out) {
    if (!value.empty() && value[0] == '#') return Math::ParseHexColor(value.c_str(), out);
    return NamedColor(value, out);
}

bool ParseAlpha(const std::string& value, float& out) {
    // Checking both digits first means stoi below cannot throw. "#80" becomes 128 / 255, about
    // 0.5.
    if (value.size() != 3 || value[0] != '#' || !std::isxdigit(static_cast<unsigned char>(value[1])) ||
        !std::isxdigit(static_cast<unsigned char>(value[2])))
        return false;
    out = float(std::stoi(value.substr(1), nullptr, 16)) / 255.0f;
    return true;
}

// The parser's state while walking the text; `emit` receives each character run and line break.
struct Style {
    int bold = 0;
    std::vector<Color> colors;
    float alpha = 1.0f;
};

// Applies a tag to the style; returns false when the tag is not one we understand.
bool ApplyTag(const Tag& tag, Style& style, bool& lineBreak) {
    lineBreak = false;
    const std::string& n = tag.name;
    if (n == "b") {
        if (!tag.value.empty()) return false;
        // A counter, so nested bold needs as many closings as openings; a surplus closing tag
        // stops at 0 and cannot cancel a later <b>.
        style.bold = tag.closing ? std::max(0, style.bold - 1) : style.bold + 1;
        return true;
    }
    if (n == "br") {
        if (tag.closing || !tag.value.empty()) return false;
        lineBreak = true;
        return true;
    }
    if (n == "color") {
        if (tag.closing) {
            // A surplus </color> changes nothing but still counts as understood, so it is not
            // shown.
            if (!style.colors.empty()) style.colors.pop_back();
            return true;
        }
        Color c;
        if (!ParseColor(tag.value, c)) return false;
        style.colors.push_back(c);
        return true;
    }
    if (n == "alpha") {
        if (tag.closing) {
            // Alpha keeps no stack, unlike colour: closing an inner tag goes straight to opaque,
            // not back to the outer value.
            style.alpha = 1.0f;
            return true;
        }
        return ParseAlpha(tag.value, style.alpha);
    }
    // True without touching the style, so these tags vanish from the output, opening or closing
    // and whatever their value.
    return n == "i" || n == "u" || n == "s" || n == "size";
}

template <typename OnText, typename OnBreak>
void Walk(std::string_view text, OnText onText, OnBreak onBreak) {
    Style style;
    for (size_t i = 0; i < text.size();) {
        char ch = text[i];
        if (ch == '\n') {
            onBreak();
            ++i;
            continue;
        }
        if (ch == '\r') {
            // Dropped without a break, so "\r\n" gives one line break, from the '\n'.
            ++i;
            continue;
        }
        if (ch == '<') {
            Tag tag = ReadTag(text, i);
            // The tag works on a copy, which replaces the style after it has been accepted; a
            // refused tag leaves the style as it was.
            Style next = style;
            bool lineBreak = false;
            if (tag.length && ApplyTag(tag, next, lineBreak)) {
                style = next;
                if (lineBreak) onBreak();
                i += tag.length;
                continue;
            }
        }
        // A refused '<' also lands here, and the scan goes on at the very next character. Bytes
        // pass through in order, so multi-byte UTF-8 characters stay whole.
        onText(ch, style);
        ++i;
    }
}

}  // namespace

std::vector<RichRun> Parse(std::string_view text) {
    std::vector<RichRun> runs;
    Walk(
        text,
        [&](char ch, const Style& s) {
            RichRun r;
            r.bold = s.bold > 0;
            r.hasColor = !s.colors.empty();
            if (r.hasColor) r.color = s.colors.back();
            r.alpha = s.alpha;
            // A break run has the default style, so without the lineBreak test plain text after it
            // would be appended to the break itself.
            if (runs.empty() || runs.back().lineBreak || !runs.back().SameStyle(r)) runs.push_back(r);
            runs.back().text += ch;
        },
        [&] {
            RichRun r;
            r.lineBreak = true;
            runs.push_back(r);
        });
    return runs;
}

std::string Strip(std::string_view text) {
    std::string out;
    Walk(
        text, [&](char ch, const Style&) { out += ch; }, [&] { out += '\n'; });
    return out;
}

bool HasColorTags(std::string_view text) {
    bool found = false;
    for (size_t i = text.find('<'); i != std::string_view::npos && !found; i = text.find('<', i + 1)) {
        Tag tag = ReadTag(text, i);
        Style s;
        bool br = false;
        // Applying the tag to a throwaway style checks its value too: <color=#ff0000> counts,
        // while a colour that does not parse, shown as literal text, does not.
        found = tag.length && tag.name == "color" && !tag.closing && ApplyTag(tag, s, br);
    }
    return found;
}

bool NamedColor(std::string_view name, Color& out) {
    struct Named {
        const char* name;
        const char* hex;
    };
    static const Named table[] = {
        {"aqua", "#00ffff"},    {"black", "#000000"},    {"blue", "#0000ff"},      {"brown", "#a52a2a"},
        {"cyan", "#00ffff"},    {"darkblue", "#0000a0"}, {"fuchsia", "#ff00ff"},   {"gray", "#808080"},
        {"green", "#008000"},   {"grey", "#808080"},     {"lightblue", "#add8e6"}, {"lime", "#00ff00"},
        {"magenta", "#ff00ff"}, {"maroon", "#800000"},   {"navy", "#000080"},      {"olive", "#808000"},
        {"orange", "#ffa500"},  {"purple", "#800080"},   {"red", "#ff0000"},       {"silver", "#c0c0c0"},
        {"teal", "#008080"},    {"white", "#ffffff"},    {"yellow", "#ffff00"},
    };
    std::string key = Lower(name);
    for (const Named& n : table)
        if (key == n.name) return Math::ParseHexColor(n.hex, out);
    return false;
}

}  // namespace RichText
