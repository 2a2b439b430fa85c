#pragma once
// Test contents built from tests/fixtures/content: a small valid content ("base") and cases that
// each change a few records of it to break one rule.
//
// A case folder holds files that replace the base's, "<file>.patch.json" files that change them,
// "<file>.missing" markers that delete them, and expect.txt, one expected error per line. A patch
// of a list file maps record indices to JSON merge patches, and "remove" to indices to drop; a
// patch of an object file is a JSON merge patch of the whole file.

#include <filesystem>
#include <string>
#include <vector>

#include "content/KV_ContentError.h"
#include "content/KV_ContentValidator.h"

namespace ContentFixtures {
std::filesystem::path Root();          ///< tests/fixtures/content
std::filesystem::path AssetsDir();     ///< the pictures the small contents name
std::vector<std::string> CaseNames();  ///< every case folder (all but base and assets)
std::vector<std::string> Expected(const std::string& caseName);

/// A fresh copy of the base content with the case applied ("" for the base alone), in a
/// temporary folder that is removed when the object goes.
class ScratchContent {
public:
    explicit ScratchContent(const std::string& caseName);
    ~ScratchContent();
    ScratchContent(const ScratchContent&) = delete;
    ScratchContent& operator=(const ScratchContent&) = delete;
    const std::filesystem::path& dir() const { return dir_; }

private:
    std::filesystem::path dir_;
};

/// Options for the small contents: pictures from AssetsDir(), no screen-requested names.
KV_ValidationOptions SmallContentOptions();
/// Loader errors, or when the content loads, the validator's.
std::vector<KV_ContentError> Check(const std::filesystem::path& contentDir, const KV_ValidationOptions& options);
std::string Joined(const std::vector<KV_ContentError>& errors);
}  // namespace ContentFixtures
