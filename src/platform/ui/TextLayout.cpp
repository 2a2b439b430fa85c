/*
 * Breaks styled runs into measured lines in one pass over the characters. Characters gather in
 * word_ and blanks in spaces_; a blank, a line break or the end of the text flushes the word onto
 * line_, and EndLine turns line_ into positioned pieces. Tokens carry the index of their run, so a
 * word may change style midway without becoming breakable there.
 */
#include "platform/ui/TextLayout.h"

namespace TextLayout {

namespace {

struct Token {
    std::string text;
    size_t run;
};

// Bytes of the UTF-8 character starting with `lead`.
size_t CharLength(unsigned char lead) {
    // A stray continuation byte counts as one character, so malformed text still moves forward.
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

// Keeps references to the runs and the measure function, so both must outlive it. Use one Builder
// per text, since Run moves the lines out.
class Builder {
public:
    Builder(const std::vector<RichRun>& runs, int wrap, const TextMeasure& measure)
        : runs_(runs), wrap_(wrap), measure_(measure) {}

    std::vector<TextLine> Run() {
        // Tells an empty text, which gives no lines, from one ending in a line break: "a" and a
        // break give two lines, the second empty.
        bool any = false;
        for (size_t r = 0; r < runs_.size(); ++r) {
            const RichRun& run = runs_[r];
            if (run.lineBreak) {
                FlushWord();
                EndLine();
                any = true;
                continue;
            }
            for (size_t i = 0; i < run.text.size();) {
                size_t n = CharLength(static_cast<unsigned char>(run.text[i]));
                std::string ch = run.text.substr(i, n);
                i += n;
                any = true;
                if (ch == " " || ch == "\t") {
                    FlushWord();
                    Append(spaces_, {" ", r});
                } else {
                    Append(word_, {ch, r});
                }
            }
        }
        FlushWord();
        if (any) EndLine();
        return std::move(lines_);
    }

private:
    // Joins neighbouring text of the same run, so a piece is a whole stretch of one style.
    static void Append(std::vector<Token>& list, Token t) {
        if (!list.empty() && list.back().run == t.run)
            list.back().text += t.text;
        else
            list.push_back(std::move(t));
    }
    int Width(const std::vector<Token>& tokens) const {
        int w = 0;
        for (const Token& t : tokens) w += measure_(t.text, runs_[t.run].bold);
        return w;
    }
    void Put(const std::vector<Token>& tokens) {
        for (const Token& t : tokens) Append(line_, t);
        // Serves the wrap tests; EndLine measures the joined pieces again for the final width.
        lineWidth_ += Width(tokens);
        lineHasWord_ = true;
    }

    // Places the word gathered so far, with the spaces before it.
    void FlushWord() {
        // Blanks stay queued when no word is waiting, so several in a row all stand before the
        // next word.
        if (word_.empty()) return;
        int spaceW = Width(spaces_), wordW = Width(word_);
        // With wrap_ 100, a line of 60, a space of 10 and a word of 40 make 110, so the word moves
        // down and the space is dropped. A total of exactly 100 stays.
        if (wrap_ > 0 && lineHasWord_ && lineWidth_ + spaceW + wordW > wrap_) {
            EndLine();
            spaces_.clear();
            spaceW = 0;
        }
        // Also true for a word narrower than the wrap width behind leading spaces: 90 after 20
        // does not fit in 100 and is split.
        if (wrap_ > 0 && wordW > wrap_ - lineWidth_ - spaceW) {
            if (!spaces_.empty()) Put(spaces_);
            SplitWord();
        } else {
            if (!spaces_.empty()) Put(spaces_);
            Put(word_);
        }
        spaces_.clear();
        word_.clear();
    }

    // A word wider than a whole line: as many characters per line as fit (at least one).
    void SplitWord() {
        std::vector<Token> chunk;
        for (const Token& t : word_) {
            for (size_t i = 0; i < t.text.size();) {
                size_t n = CharLength(static_cast<unsigned char>(t.text[i]));
                std::vector<Token> trial = chunk;
                Append(trial, {t.text.substr(i, n), t.run});
                // The first character on an empty line is taken even if it is too wide; otherwise
                // an empty line would appear before it.
                if (!chunk.empty() || lineHasWord_) {
                    // With wrap_ 25 and characters 10 wide, "abcde" becomes "ab", "cd" and "e".
                    if (lineWidth_ + Width(trial) > wrap_) {
                        if (!chunk.empty()) Put(chunk);
                        EndLine();
                        chunk.clear();
                        trial.clear();
                        Append(trial, {t.text.substr(i, n), t.run});
                    }
                }
                chunk = std::move(trial);
                i += n;
            }
        }
        // The last chunk leaves its line open, so the next word can follow on it.
        if (!chunk.empty()) Put(chunk);
    }

    void EndLine() {
        spaces_.clear();  // spaces at the end of a line do not show
        TextLine line;
        int x = 0;
        for (Token& t : line_) {
            TextPiece p;
            p.width = measure_(t.text, runs_[t.run].bold);
            p.x = x;
            p.run = t.run;
            p.text = std::move(t.text);
            x += p.width;
            line.pieces.push_back(std::move(p));
        }
        line.width = x;
        lines_.push_back(std::move(line));
        line_.clear();
        lineWidth_ = 0;
        lineHasWord_ = false;
    }

    const std::vector<RichRun>& runs_;
    int wrap_;
    const TextMeasure& measure_;
    std::vector<Token> word_, spaces_, line_;
    int lineWidth_ = 0;
    bool lineHasWord_ = false;
    std::vector<TextLine> lines_;
};

}  // namespace

std::vector<TextLine> Lines(const std::vector<RichRun>& runs, int wrapWidth, const TextMeasure& measure) {
    return Builder(runs, wrapWidth, measure).Run();
}

std::vector<std::string> LineTexts(const std::vector<TextLine>& lines) {
    std::vector<std::string> out;
    for (const TextLine& l : lines) {
        std::string s;
        for (const TextPiece& p : l.pieces) s += p.text;
        out.push_back(s);
    }
    return out;
}

}  // namespace TextLayout
