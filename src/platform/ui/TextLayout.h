#pragma once
// Breaks styled runs into lines: at line breaks, and — when a wrap width is given — between words,
// a word wider than the whole width being split between characters. Spaces where a line wraps are
// dropped. Measuring is passed in, so the layout is testable without fonts.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/RichText.h"

/// Width in pixels of `text` drawn in the regular or bold face.
using TextMeasure = std::function<int(std::string_view text, bool bold)>;

struct TextPiece {
    std::string text;
    size_t run = 0;  ///< index of the RichRun whose style it has
    int x = 0;       ///< from the line's left edge
    int width = 0;
};

struct TextLine {
    std::vector<TextPiece> pieces;
    int width = 0;
};

namespace TextLayout {
/// Lines of `runs`; `wrapWidth` <= 0 breaks only at line breaks. An empty text gives no lines.
std::vector<TextLine> Lines(const std::vector<RichRun>& runs, int wrapWidth, const TextMeasure& measure);
/// The same lines as plain strings (for tests and the driver).
std::vector<std::string> LineTexts(const std::vector<TextLine>& lines);
}  // namespace TextLayout
