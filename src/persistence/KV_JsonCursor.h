#pragma once
// A small forward-only JSON reader for the save text. The save is read on every start and merge,
// and a full record is about 25 kB of mostly flags; reading it straight into the record, without
// building a document first, keeps a load well under a millisecond. Any syntax error throws
// KV_SaveReadError with the byte offset; the serializer turns it into a failed Result. Lists and
// objects nest at most JsonText::kMaxDepth levels (skipping a value recurses), so a crafted file of
// brackets is refused like any malformed text instead of overflowing the stack.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

/// A save text that cannot become a record; what() names the field or the framing at fault.
/// Thrown inside the save text reader only (the cursor and the serializer).
struct KV_SaveReadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class KV_JsonCursor {
public:
    enum class Kind { Object, Array, String, Number, Bool, Null, End };

    explicit KV_JsonCursor(std::string_view text) : text_(text) {}

    /// The kind of the next value (after blanks).
    Kind Peek();
    static const char* KindName(Kind kind);

    /// Objects: BeginObject, then NextKey until it returns false (the closing brace is consumed).
    void BeginObject();
    bool NextKey(std::string& key);
    /// Arrays: BeginArray, then NextElement until it returns false.
    void BeginArray();
    bool NextElement();

    std::string ReadString();
    bool ReadBool();
    /// A number; `integral` says it was written without fraction or exponent.
    struct Number {
        bool integral = false;
        bool fitsInt64 = false;
        int64_t integer = 0;
        double real = 0;
        std::string_view text;
    };
    Number ReadNumber();
    void SkipValue();
    /// Only blanks may follow the root value.
    void ExpectEnd();

    size_t offset() const { return pos_; }

private:
    [[noreturn]] void Fail(const char* what) const;
    void SkipBlanks();
    bool Consume(char c);
    void Expect(char c);
    void Open(char bracket);
    /// Leaves the object or array just closed; always false (there is no next entry).
    bool Close() {
        --depth_;
        return false;
    }
    void ReadLiteral(std::string_view word);
    void AppendCodePoint(std::string& out, uint32_t cp) const;
    uint32_t ReadHex4();

    std::string_view text_;
    size_t pos_ = 0;
    bool firstMember_ = false;  // inside an object or array, before its first entry
    size_t depth_ = 0;          // objects and arrays open around the position
};
