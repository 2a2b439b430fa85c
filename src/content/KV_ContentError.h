#pragma once
// One problem found in the content: the file, the record and the rule it breaks.

#include <string>

struct KV_ContentError {
    std::string file;    ///< e.g. "dragons.json"
    std::string record;  ///< e.g. "dragon 12"; "-" when the whole file is meant
    std::string rule;    ///< what is wrong, in words

    /// "file: record: rule"
    std::string ToString() const { return file + ": " + record + ": " + rule; }
};
