/*
 * Looks up the fields of one JSON object, remembers which keys were fetched, and appends each
 * problem to an error list shared with child readers. Raw() does the lookup and the marking;
 * Child() and the typed reads in the header go through it. Finish() has to come after the last
 * read, since it reports every key still unmarked.
 */
#include "content/KV_RecordReader.h"

KV_RecordReader::KV_RecordReader(const Json& value, std::string file, std::string record,
                                 std::vector<KV_ContentError>& errors)
    : value_(&value), file_(std::move(file)), record_(std::move(record)), errors_(&errors) {}

const KV_RecordReader::Json& KV_RecordReader::EmptyObject() {
    static const Json empty = Json::object();
    return empty;
}

bool KV_RecordReader::RequireObject() {
    if (value_->is_object()) return true;
    Fail("expected a record {...}");
    value_ = &EmptyObject();
    return false;
}

bool KV_RecordReader::Has(std::string_view key) const { return value_->is_object() && value_->contains(key); }

const KV_RecordReader::Json* KV_RecordReader::Raw(std::string_view key) {
    if (!value_->is_object()) return nullptr;
    auto it = value_->find(key);
    if (it == value_->end()) return nullptr;
    // Marked before any conversion, so a field with a bad value is not reported as unknown as
    // well.
    read_.insert(std::string(key));
    return &*it;
}

KV_RecordReader KV_RecordReader::Child(std::string_view key, bool required) {
    const Json* value = Raw(key);
    std::string label = record_ + " / " + std::string(key);
    if (!value) {
        if (required) Fail("field \"" + std::string(key) + "\" is missing");
        return KV_RecordReader(EmptyObject(), file_, label, *errors_);
    }
    // The child counts its own failures: an error filed through it leaves the parent's ok()
    // unchanged.
    KV_RecordReader child(*value, file_, label, *errors_);
    if (!value->is_object()) {
        Fail("field \"" + std::string(key) + "\": expected a record {...}");
        child.value_ = &EmptyObject();
    }
    return child;
}

void KV_RecordReader::Fail(const std::string& rule) {
    ++failures_;
    errors_->push_back({file_, record_, rule});
}

void KV_RecordReader::Finish() {
    if (!value_->is_object()) return;
    for (const auto& [key, value] : value_->items())
        if (!read_.contains(key)) Fail("unknown field \"" + key + "\"");
}
