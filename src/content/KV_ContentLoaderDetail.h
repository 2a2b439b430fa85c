/*
 * Holds the shared loops behind the record files: one walks a list file and runs a parser on each
 * object, the others turn integer ids into pointers to records already loaded. They are templates,
 * so each source file that uses them must include this header.
 */
#pragma once
// Template members of KV_ContentLoader, shared by its source files (not for other users).

#include <algorithm>

#include "content/KV_ContentLoader.h"

template <class Parse>
void KV_ContentLoader::ForEachRecord(const char* file, const char* what, Parse&& parse) {
    Json root;
    if (!ReadFile(file, root)) return;
    if (!root.is_array()) {
        errors_.push_back({file, "-", std::string("expected a list of ") + what + " records"});
        return;
    }
    for (size_t i = 0; i < root.size(); ++i) {
        KV_RecordReader reader(root[i], file, std::string(what) + " entry " + std::to_string(i), errors_);
        // An entry that is not an object is skipped, and the ones after it are still read.
        if (!reader.RequireObject()) continue;
        parse(reader);
        reader.Finish();
    }
}

template <class T>
const T* KV_ContentLoader::ReadRef(KV_RecordReader& reader, std::string_view key, const std::vector<T>& list,
                                   const char* what) {
    int32_t id = 0;
    if (!reader.Required(key, id)) return nullptr;
    // The pointer returned leads into the vector itself, so the list must not grow or be reordered
    // afterwards. When an id occurs twice, the first record wins.
    auto it = std::find_if(list.begin(), list.end(), [id](const T& r) { return r.id == id; });
    if (it != list.end()) return &*it;
    reader.Fail("field \"" + std::string(key) + "\": there is no " + what + " " + std::to_string(id));
    return nullptr;
}

template <class T>
std::vector<const T*> KV_ContentLoader::ReadRefs(KV_RecordReader& reader, std::string_view key,
                                                 const std::vector<T>& list, const char* what, bool required) {
    std::vector<int32_t> ids;
    std::vector<const T*> refs;
    if (required ? !reader.Required(key, ids) : !reader.Optional(key, ids)) return refs;
    // Order and repeats are kept: ids 3, 3, 9 with no record 9 give two pointers to record 3 and
    // one error.
    for (int32_t id : ids) {
        auto it = std::find_if(list.begin(), list.end(), [id](const T& r) { return r.id == id; });
        if (it != list.end())
            refs.push_back(&*it);
        else
            reader.Fail("field \"" + std::string(key) + "\": there is no " + what + " " + std::to_string(id));
    }
    return refs;
}
