/*
 * Turns a record into JSON text and back, with the field list each type gives through VisitFields
 * as the only description of its layout. Writer appends straight to a string; Reader pulls values
 * from a KV_JsonCursor and stores them in the matching fields, noting those the text lacks.
 * Problems inside the reading code travel as KV_SaveReadError up to FromText, which turns them
 * into a failed result. FromText works on a copy of the caller's record, so a half-read text never
 * shows.
 */
#include "persistence/KV_SaveSerializer.h"

#include <bitset>
#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>

#include "persistence/KV_JsonCursor.h"

namespace {

/// A record entry with a field list (egg items, dragon entries, active quests).
template <typename T>
concept Entry = std::is_class_v<T> && requires(T& t) {
    T::VisitFields(t, [](const char*, auto&) {});
};

// ---- writing: straight into the text ----------------------------------------------------------

struct Writer {
    // The caller's string, only ever appended to, so framing can be put before and after the
    // record.
    std::string& out;

    // The comma goes before each field but the first, so none trails at the end. Names are written
    // unescaped and so must not hold quotes, backslashes or control characters.
    template <typename T>
    void Object(const T& entry) {
        out += '{';
        bool first = true;
        T::VisitFields(entry, [&](const char* name, const auto& field) {
            if (!first) out += ',';
            first = false;
            out += '"';
            out += name;
            out += "\":";
            Value(field);
        });
        out += '}';
    }

    void Value(int32_t v) {
        // The longest value, -2147483648, takes 11 characters.
        char buf[16];
        out.append(buf, size_t(std::to_chars(buf, buf + sizeof buf, v).ptr - buf));
    }
    void Value(bool v) { out += v ? "true" : "false"; }
    void Value(float v) {
        if (!std::isfinite(v)) v = 0;  // JSON has no infinity; a timer never holds one
        char buf[32];
        // to_chars without a precision gives the shortest text that reads back as the same float.
        size_t n = size_t(std::to_chars(buf, buf + sizeof buf, v).ptr - buf);
        out.append(buf, n);
        // A whole value such as 3 comes out as "3" and becomes "3.0", so that a JSON parser (see
        // ToJson) still takes it for a float. "1e+20" already has its mark and stays as it is.
        if (std::string_view(buf, n).find_first_of(".e") == std::string_view::npos) out += ".0";
    }
    void Value(QuestDifficulty v) { Value(static_cast<int32_t>(v)); }
    void Value(const std::string& s) {
        out += '"';
        for (char c : s) {
            if (c == '"' || c == '\\') {
                out += '\\';
                out += c;
            } else if (static_cast<unsigned char>(c) < 0x20) {
                static const char hex[] = "0123456789abcdef";
                out += "\\u00";
                out += hex[(c >> 4) & 0xF];
                out += hex[c & 0xF];
            } else {
                out += c;
            }
        }
        out += '"';
    }
    // Takes the fixed-size arrays and lists. A std::string has begin() too, but its own
    // non-template overload is preferred.
    template <typename Range>
    requires requires(const Range& r) { r.begin(); }
    void Value(const Range& list) {
        out += '[';
        bool first = true;
        for (const auto& e : list) {
            if (!first) out += ',';
            first = false;
            if constexpr (Entry<std::decay_t<decltype(e)>>)
                Object(e);
            else
                Value(static_cast<std::decay_t<decltype(e)>>(e));
        }
        out += ']';
    }
};

// ---- reading: from the text straight into the record ------------------------------------------

using Kind = KV_JsonCursor::Kind;

/// Where a value sits, spelled out only when it is needed for a message.
struct Place {
    // Points at the caller's Place on the stack, so a Place is good only during the read call it
    // was made for and must not be kept.
    const Place* parent = nullptr;
    const char* name = nullptr;  // a field, or null for a list element
    int index = -1;

    /// "crowns", "eggItems[2].notified"; the record itself is "".
    std::string Str() const {
        if (!parent && !name) return "";
        // For "eggItems[2].notified" the parents are spelled first: the record gives "", then
        // "eggItems" is added without a dot because nothing precedes it, then "[2]", then
        // ".notified".
        std::string s = parent ? parent->Str() : "";
        if (name)
            s += (s.empty() ? "" : ".") + std::string(name);
        else
            s += "[" + std::to_string(index) + "]";
        return s;
    }
};

// Reads each value into the field it is given, with one Value overload for each kind of field. A
// value of the wrong type throws; a field the text lacks is only noted in `missing` and keeps what
// it held.
struct Reader {
    KV_JsonCursor& c;
    std::vector<std::string>& missing;

    [[noreturn]] void Fail(const Place& at, const std::string& what) const {
        throw KV_SaveReadError("field \"" + at.Str() + "\": " + what);
    }
    void Want(const Place& at, Kind kind, const char* expected) {
        Kind found = c.Peek();
        if (found == kind) return;
        if (found == Kind::End) c.SkipValue();  // a text cut short is a syntax error first
        Fail(at, std::string("expected ") + expected + ", found " + KV_JsonCursor::KindName(found));
    }

    template <typename T>
    void Object(T& target, const Place& at) {
        Want(at, Kind::Object, "an object");
        // One bit for each field, by its position in VisitFields, so a type read here must not
        // have more than 128 fields.
        std::bitset<128> seen;
        c.BeginObject();
        std::string key;
        while (c.NextKey(key)) {
            bool matched = false;
            size_t index = 0;
            T::VisitFields(target, [&](const char* name, auto& field) {
                // VisitFields cannot be left early, so `matched` skips the comparisons after a
                // hit. The index still counts on, to keep each field on its own bit.
                if (!matched && key == name) {
                    matched = true;
                    seen[index] = true;
                    Value(field, Place{&at, name});
                }
                ++index;
            });
            if (!matched) c.SkipValue();  // a field this build does not know
        }
        size_t index = 0;
        // Relies on VisitFields giving the fields in the same order as in the walks above.
        T::VisitFields(target, [&](const char* name, auto&) {
            if (!seen[index++]) missing.push_back(Place{&at, name}.Str());
        });
    }

    void Value(int32_t& field, const Place& at) {
        if (c.Peek() != Kind::Number) Want(at, Kind::Number, "a whole number");
        KV_JsonCursor::Number n = c.ReadNumber();
        if (!n.integral) Fail(at, "expected a whole number, found " + std::string(n.text));
        // 3000000000 fits in 64 bits but is above 2147483647, so it is refused here instead of
        // wrapping in the cast below.
        if (!n.fitsInt64 || n.integer < std::numeric_limits<int32_t>::min() ||
            n.integer > std::numeric_limits<int32_t>::max())
            Fail(at, "the number " + std::string(n.text) + " does not fit in 32 bits");
        field = int32_t(n.integer);
    }
    void Value(bool& field, const Place& at) {
        Want(at, Kind::Bool, "true or false");
        field = c.ReadBool();
    }
    void Value(float& field, const Place& at) {
        Want(at, Kind::Number, "a number");
        KV_JsonCursor::Number n = c.ReadNumber();
        float v = float(n.real);
        // A number too large for a float, such as 1e39, has become infinite by now.
        if (!std::isfinite(v)) Fail(at, "the number " + std::string(n.text) + " is out of range");
        field = v;
    }
    void Value(std::string& field, const Place& at) {
        Want(at, Kind::String, "a text");
        field = c.ReadString();
    }
    void Value(QuestDifficulty& field, const Place& at) {
        // Read as a plain number first, so that the range is checked before the value becomes an
        // enum.
        int32_t v = 0;
        Value(v, at);
        if (v < 0 || v > 2) Fail(at, "a quest difficulty is 0, 1 or 2, not " + std::to_string(v));
        field = QuestDifficulty(v);
    }

    template <typename T>
    void Element(T& element, const Place& at) {
        if constexpr (Entry<T>)
            Object(element, at);
        else
            Value(element, at);
    }

    /// Fixed-size lists: entries the text lacks keep their fallback values; extra ones are dropped.
    template <typename T, size_t N>
    void Value(std::array<T, N>& field, const Place& at) {
        Want(at, Kind::Array, "a list");
        c.BeginArray();
        size_t i = 0;
        for (; c.NextElement(); ++i) {
            // Counting goes on past N while the surplus is skipped, as the cursor has to reach the
            // end of the list.
            if (i < N)
                Element(field[i], Place{&at, nullptr, int(i)});
            else
                c.SkipValue();
        }
        // `i` is now the number of entries in the text: with N = 5 and three entries, the note
        // ends in "[3..4]".
        if (i < N) missing.push_back(at.Str() + "[" + std::to_string(i) + ".." + std::to_string(N - 1) + "]");
    }

    template <typename T>
    void Value(std::list<T>& field, const Place& at) {
        Want(at, Kind::Array, "a list");
        c.BeginArray();
        // Built apart and moved in at the end, so the old entries are replaced, not added to. Each
        // new entry starts from its type's own defaults, and a field it lacks keeps those, not the
        // values of the reset base.
        std::list<T> out;
        for (int i = 0; c.NextElement(); ++i) {
            // Reached only when a further entry follows, so a list of exactly kMaxListEntries
            // still loads.
            if (size_t(i) == KV_SaveData::kMaxListEntries)
                Fail(at, "the list has more than " + std::to_string(KV_SaveData::kMaxListEntries) + " entries");
            Element(out.emplace_back(), Place{&at, nullptr, i});
        }
        field = std::move(out);
    }
};

/// Reads a whole keyed text; the record's fields go into `record`.
void ReadFramed(std::string_view text, KV_SaveData& record, std::vector<std::string>& missing) {
    // "__type" and "value" may come in either order, so the record may be filled before its type
    // is known. The checks on what was found therefore wait until the end, and `record` must be
    // one the caller can throw away on an error.
    KV_JsonCursor c(text);
    Reader reader{c, missing};
    if (c.Peek() != Kind::Object) {
        if (c.Peek() == Kind::End) throw KV_SaveReadError("the save text is empty");
        c.SkipValue();  // a syntax error is reported before the wrong shape
        throw KV_SaveReadError("the save text is not a JSON object");
    }
    bool haveKey = false, haveValue = false;
    std::string type;
    c.BeginObject();
    std::string key;
    while (c.NextKey(key)) {
        // Other top-level entries are passed over, and so is a second "SaveData": the first one
        // counts.
        if (key != KV_SaveSerializer::kKey || haveKey) {
            c.SkipValue();
            continue;
        }
        haveKey = true;
        if (c.Peek() != Kind::Object) {
            c.SkipValue();  // a syntax error is reported before the wrong shape
            throw KV_SaveReadError("\"SaveData\" is not an object");
        }
        c.BeginObject();
        std::string inner;
        while (c.NextKey(inner)) {
            if (inner == "__type") {
                if (c.Peek() != Kind::String) {
                    c.SkipValue();
                    throw KV_SaveReadError("\"SaveData\" does not name its type in \"__type\"");
                }
                type = c.ReadString();
            } else if (inner == "value") {
                if (c.Peek() != Kind::Object) {
                    c.SkipValue();
                    throw KV_SaveReadError("\"SaveData\" has no \"value\" object");
                }
                haveValue = true;
                reader.Object(record, Place{});
            } else {
                c.SkipValue();
            }
        }
    }
    // Anything left after the closing brace has to be an error, or a damaged text could pass as
    // whole.
    c.ExpectEnd();
    if (!haveKey) throw KV_SaveReadError("the save text has no \"SaveData\" entry");
    if (type.empty()) throw KV_SaveReadError("\"SaveData\" does not name its type in \"__type\"");
    if (type != KV_SaveSerializer::kTypeName)
        throw KV_SaveReadError("\"SaveData\" holds a " + type + ", not a " + KV_SaveSerializer::kTypeName);
    if (!haveValue) throw KV_SaveReadError("\"SaveData\" has no \"value\" object");
}

}  // namespace

std::string KV_SaveSerializer::ToText(const KV_SaveData& record) {
    std::string out;
    out.reserve(32 * 1024);
    ToText(record, out);
    return out;
}

void KV_SaveSerializer::ToText(const KV_SaveData& record, std::string& out) {
    out.clear();
    // The key and type name are spelled out here and must stay equal to kKey and kTypeName, which
    // reading compares against.
    out += "{\"SaveData\":{\"__type\":\"KV_SaveData\",\"value\":";
    Writer{out}.Object(record);
    out += "}}";
}

nlohmann::ordered_json KV_SaveSerializer::ToJson(const KV_SaveData& record) {
    std::string value;
    Writer{value}.Object(record);
    // Parsing Writer's own text keeps one set of formatting rules, and ordered_json keeps the
    // fields in record order.
    return nlohmann::ordered_json::parse(value);
}

ResultOf<KV_SaveSerializer::ReadReport> KV_SaveSerializer::FromText(std::string_view text, KV_SaveData& into,
                                                                    const ResetBase& resetBase) {
    ReadReport report;
    // Serves as the fallback for missing fields and as the scratch copy that is dropped on an
    // error.
    KV_SaveData loaded = into;
    try {
        // Whether anything is missing is known only after a full read, hence the possible second
        // pass.
        ReadFramed(text, loaded, report.missing);
        if (!report.missing.empty() && resetBase) {
            // An older save: read it again over fresh-game values, so what it lacks starts fresh.
            loaded = into;
            resetBase(loaded);
            // The first pass has already filled the report, so this second list is not used.
            std::vector<std::string> again;
            ReadFramed(text, loaded, again);
        }
    } catch (const KV_SaveReadError& e) {
        return Result::Failure(e.what());
    }
    into = std::move(loaded);
    return report;
}

ResultOf<KV_SaveSerializer::ReadReport> KV_SaveSerializer::FromJson(const nlohmann::json& value, KV_SaveData& into,
                                                                    const ResetBase& resetBase) {
    if (!value.is_object()) return Result::Failure("the record is not a JSON object");
    // Framing the value as a whole text sends it through the same checks as a file. json sorts its
    // keys, which does no harm as fields are matched by name.
    nlohmann::json framed = {{kKey, {{"__type", kTypeName}, {"value", value}}}};
    return FromText(framed.dump(), into, resetBase);
}
