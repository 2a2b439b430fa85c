#pragma once
// The rich-text tags labels understand:
//   <b>..</b>                 bold
//   <color=#RRGGBB>, <color=#RRGGBBAA>, <color=name> .. </color>   colour (nests)
//   <alpha=#AA>               alpha of the text that follows (</alpha> returns to opaque)
//   <br> and "\n"             line breaks
//   <i> <u> <s> <size=..>     accepted and ignored
// A tag with an unknown name or a malformed value is shown as literal text.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

/// A stretch of text in one style, or a line break.
struct RichRun {
    std::string text;  ///< never contains a line break
    bool bold = false;
    bool hasColor = false;  ///< a colour tag applies; otherwise the label's colour does
    Color color{1.0f};
    float alpha = 1.0f;  ///< from <alpha=#AA>, multiplies the colour's alpha
    bool lineBreak = false;

    bool SameStyle(const RichRun& o) const {
        return bold == o.bold && hasColor == o.hasColor && color == o.color && alpha == o.alpha;
    }
};

namespace RichText {
/// Splits tagged text into runs; adjacent text of the same style is merged.
std::vector<RichRun> Parse(std::string_view text);
/// The text without tags, line breaks as "\n".
std::string Strip(std::string_view text);
/// Whether any colour tag is present (such labels bake their colours into the glyphs).
bool HasColorTags(std::string_view text);
/// The colour of a tag name ("red", "teal" ...), case-insensitive.
bool NamedColor(std::string_view name, Color& out);
}  // namespace RichText
