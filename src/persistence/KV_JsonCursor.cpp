/*
 * Walks a JSON text once from front to back, with one byte position that the readers share. A
 * caller asks Peek what comes next and calls the matching reader; a container is opened with
 * BeginObject or BeginArray and stepped through with NextKey or NextElement. The value of an entry
 * must be read or skipped before the next step, because the step expects a comma or the closing
 * bracket there. The first error throws through Fail, so no reader hands back half a value.
 */
#include "persistence/KV_JsonCursor.h"

#include <charconv>

#include "persistence/KV_SaveSerializer.h"
#include "platform/core/JsonText.h"

void KV_JsonCursor::Fail(const char* what) const {
    throw KV_SaveReadError(std::string("the save text is not valid JSON (") + what + " at byte " +
                           std::to_string(pos_) + ")");
}

void KV_JsonCursor::SkipBlanks() {
    while (pos_ < text_.size() &&
           (text_[pos_] == ' ' || text_[pos_] == '\n' || text_[pos_] == '\r' || text_[pos_] == '\t'))
        ++pos_;
}

bool KV_JsonCursor::Consume(char c) {
    SkipBlanks();
    if (pos_ < text_.size() && text_[pos_] == c) {
        ++pos_;
        return true;
    }
    return false;
}

// The character is put into a local array, which may go away with the throw: Fail copies it into
// the exception's own string first.
void KV_JsonCursor::Expect(char c) {
    if (!Consume(c)) {
        const char what[] = {'e', 'x', 'p', 'e', 'c', 't', 'e', 'd', ' ', '\'', c, '\'', '\0'};
        Fail(what);
    }
}

// Moves past blanks but not into the value, so calling it twice gives the same answer.
KV_JsonCursor::Kind KV_JsonCursor::Peek() {
    SkipBlanks();
    if (pos_ >= text_.size()) return Kind::End;
    switch (text_[pos_]) {
        case '{':
            return Kind::Object;
        case '[':
            return Kind::Array;
        case '"':
            return Kind::String;
        case 't':
        case 'f':
            return Kind::Bool;
        case 'n':
            return Kind::Null;
        default:
            // Any other character counts as a number, even a stray bracket or letter; ReadNumber
            // then refuses it with "expected a value".
            return Kind::Number;
    }
}

const char* KV_JsonCursor::KindName(Kind kind) {
    switch (kind) {
        case Kind::Object:
            return "object";
        case Kind::Array:
            return "array";
        case Kind::String:
            return "string";
        case Kind::Number:
            return "number";
        case Kind::Bool:
            return "boolean";
        case Kind::Null:
            return "null";
        case Kind::End:
            return "nothing";
    }
    return "?";
}

// Shared by objects and arrays: each successful call raises the depth by one, and the Close at the
// matching bracket lowers it again.
void KV_JsonCursor::Open(char bracket) {
    Expect(bracket);
    if (++depth_ > JsonText::kMaxDepth) {
        --pos_;  // the message names the bracket that goes too deep
        Fail("lists and objects nest too deeply");
    }
    // One flag serves all levels. NextKey and NextElement clear it before they close a container,
    // so when an inner one ends the outer one correctly goes on to expect a comma or its end.
    firstMember_ = true;
}

void KV_JsonCursor::BeginObject() { Open('{'); }

// Only the first entry may come without a comma before it. After a comma a key must follow, so
// {"a":1,} fails with "expected a key". The key is overwritten only when there is one.
bool KV_JsonCursor::NextKey(std::string& key) {
    if (firstMember_) {
        firstMember_ = false;
        if (Consume('}')) return Close();
    } else {
        if (Consume('}')) return Close();
        Expect(',');
    }
    if (Peek() != Kind::String) Fail("expected a key");
    key = ReadString();
    Expect(':');
    return true;
}

void KV_JsonCursor::BeginArray() { Open('['); }

// Returns true with the position before the element, which is not looked at here: in [1,] the call
// after the comma still returns true, and reading the value then fails at the bracket.
bool KV_JsonCursor::NextElement() {
    if (firstMember_) {
        firstMember_ = false;
        if (Consume(']')) return Close();
        return true;
    }
    if (Consume(']')) return Close();
    Expect(',');
    return true;
}

uint32_t KV_JsonCursor::ReadHex4() {
    // Checked once for all four digits, so the loop can read without testing for the end of the
    // text.
    if (pos_ + 4 > text_.size()) Fail("short \\u escape");
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
        char c = text_[pos_++];
        v <<= 4;
        if (c >= '0' && c <= '9')
            v |= uint32_t(c - '0');
        else if (c >= 'a' && c <= 'f')
            v |= uint32_t(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            v |= uint32_t(c - 'A' + 10);
        else
            Fail("bad \\u escape");
    }
    return v;
}

// Writes the code point as UTF-8 in one to four bytes; 0xE9, for instance, takes the second branch
// and becomes C3 A9. ReadString has already ruled out lone surrogates, and a joined pair ends at
// 0x10FFFF, so four bytes are enough.
void KV_JsonCursor::AppendCodePoint(std::string& out, uint32_t cp) const {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

std::string KV_JsonCursor::ReadString() {
    SkipBlanks();
    if (pos_ >= text_.size() || text_[pos_] != '"') Fail("expected a string");
    ++pos_;
    std::string out;
    for (;;) {
        if (pos_ >= text_.size()) Fail("unterminated string");
        char c = text_[pos_++];
        if (c == '"') return out;
        // The cast matters where char is signed: bytes of 0x80 and up would be negative there and
        // be refused as control characters. With it, UTF-8 text is copied through byte by byte.
        if (static_cast<unsigned char>(c) < 0x20) Fail("control character in a string");
        if (c != '\\') {
            out += c;
            continue;
        }
        if (pos_ >= text_.size()) Fail("unterminated escape");
        switch (char e = text_[pos_++]) {
            case '"':
                out += '"';
                break;
            case '\\':
                out += '\\';
                break;
            case '/':
                out += '/';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                uint32_t cp = ReadHex4();
                // A character above 0xFFFF is written as two escapes, a high and then a low
                // surrogate, and both must be read before anything is appended.
                if (cp >= 0xD800 && cp <= 0xDBFF) {
                    if (pos_ + 2 > text_.size() || text_[pos_] != '\\' || text_[pos_ + 1] != 'u')
                        Fail("lone surrogate");
                    pos_ += 2;
                    uint32_t low = ReadHex4();
                    if (low < 0xDC00 || low > 0xDFFF) Fail("bad surrogate pair");
                    // Each half carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10) +
                    // 0x200 = 0x1F600.
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                    Fail("lone surrogate");
                }
                AppendCodePoint(out, cp);
                break;
            }
            default:
                (void)e;
                Fail("unknown escape");
        }
    }
}

void KV_JsonCursor::ReadLiteral(std::string_view word) {
    SkipBlanks();
    // The position never passes the end of the text, so substr cannot throw; near the end it gives
    // a shorter piece, which does not match.
    if (text_.substr(pos_, word.size()) != word) Fail("unknown word");
    pos_ += word.size();
}

bool KV_JsonCursor::ReadBool() {
    SkipBlanks();
    if (pos_ < text_.size() && text_[pos_] == 't') {
        ReadLiteral("true");
        return true;
    }
    ReadLiteral("false");
    return false;
}

// Scans the JSON grammar first and converts afterwards, since from_chars alone would also take
// forms such as "inf" or leading zeros.
KV_JsonCursor::Number KV_JsonCursor::ReadNumber() {
    SkipBlanks();
    const size_t start = pos_;
    auto digit = [&] { return pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9'; };
    Number n;
    n.integral = true;
    if (pos_ < text_.size() && text_[pos_] == '-') ++pos_;
    if (!digit()) Fail("expected a value");
    // A leading zero stands alone: for 012 the number ends after the 0, and the 1 is left for the
    // next step to refuse.
    if (text_[pos_] == '0')
        ++pos_;
    else
        while (digit()) ++pos_;
    if (pos_ < text_.size() && text_[pos_] == '.') {
        n.integral = false;
        ++pos_;
        if (!digit()) Fail("bad number");
        while (digit()) ++pos_;
    }
    if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
        n.integral = false;
        ++pos_;
        if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
        if (!digit()) Fail("bad number");
        while (digit()) ++pos_;
    }
    // A slice of the source text, not a copy, so it must not outlive that text.
    n.text = text_.substr(start, pos_ - start);
    const char* b = n.text.data();
    const char* e = b + n.text.size();
    // An integer too large for 64 bits is no error here; fitsInt64 stays false and the caller
    // decides.
    if (n.integral) n.fitsInt64 = std::from_chars(b, e, n.integer).ec == std::errc();
    auto r = std::from_chars(b, e, n.real);
    if (r.ec != std::errc() && !n.fitsInt64) n.real = n.text[0] == '-' ? -1e308 : 1e308;  // out of range
    return n;
}

// Reads the value with the normal readers and drops it, so skipped parts must be valid JSON too.
// It calls itself for nested values, and the depth limit in Open bounds that recursion.
void KV_JsonCursor::SkipValue() {
    switch (Peek()) {
        case Kind::Object: {
            BeginObject();
            std::string key;
            while (NextKey(key)) SkipValue();
            break;
        }
        case Kind::Array:
            BeginArray();
            while (NextElement()) SkipValue();
            break;
        case Kind::String:
            ReadString();
            break;
        case Kind::Bool:
            ReadBool();
            break;
        case Kind::Null:
            ReadLiteral("null");
            break;
        case Kind::Number:
            ReadNumber();
            break;
        case Kind::End:
            Fail("unexpected end");
    }
}

void KV_JsonCursor::ExpectEnd() {
    SkipBlanks();
    if (pos_ != text_.size()) Fail("text after the end");
}
