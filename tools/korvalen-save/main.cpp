// korvalen-save: reads and writes the game's save files with the game's own codec and the build's
// password.
//   korvalen-save decode FILE            prints the save text
//   korvalen-save encode JSONFILE FILE   writes JSONFILE's save text as a save file
// A file that cannot be read gets a message on stderr and exit code 1.

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include <CLI/CLI.hpp>

#include "BuildSettings.h"
#include "persistence/KV_SaveCodec.h"
#include "persistence/KV_SaveFile.h"
#include "persistence/KV_SaveSerializer.h"
#include "platform/services/AtomicFile.h"

namespace {

int Fail(const std::string& message) {
    std::cerr << "korvalen-save: " << message << "\n";
    return 1;
}

int Decode(const std::string& file) {
    AtomicFile::ReadResult r = AtomicFile::Read(file);
    if (!r.exists) return Fail(file + ": no such file");
    if (!r.ok()) return Fail(r.error);
    ResultOf<std::string> text = KV_SaveCodec::Decode(r.bytes, BuildSettings::savePassword);
    if (!text.ok()) return Fail(file + " is not a readable save file: " + text.error);
    std::cout << text.value << "\n";
    KV_SaveData record;
    if (Result read = KV_SaveSerializer::FromText(text.value, record); !read.ok())
        return Fail(file + " decodes, but the game cannot read the record in it: " + read.error);
    return 0;
}

int Encode(const std::string& jsonFile, const std::string& file) {
    std::ifstream in(jsonFile, std::ios::binary);
    if (!in) return Fail(jsonFile + ": cannot open");
    std::stringstream s;
    s << in.rdbuf();
    const std::string text = s.str();
    KV_SaveData record;
    if (Result read = KV_SaveSerializer::FromText(text, record); !read.ok())
        return Fail(jsonFile + " is not a save text the game can read (" + read.error + "); nothing was written");
    std::filesystem::path target(file);
    KV_SaveSettings settings;
    settings.folder = target.parent_path();
    settings.fileName = target.filename().string();
    settings.password = BuildSettings::savePassword;
    if (Result written = KV_SaveFile(settings).WriteText(text); !written.ok()) return Fail(written.error);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Reads and writes Korvalen save files.");
    app.require_subcommand(1);
    std::string file, jsonFile;
    CLI::App* decode = app.add_subcommand("decode", "print the save text of FILE");
    decode->add_option("FILE", file, "a save file")->required();
    CLI::App* encode = app.add_subcommand("encode", "write the save text of JSONFILE as the save file FILE");
    encode->add_option("JSONFILE", jsonFile, "a save text")->required();
    encode->add_option("FILE", file, "the save file to write")->required();
    CLI11_PARSE(app, argc, argv);
    if (decode->parsed()) return Decode(file);
    return Encode(jsonFile, file);
}
