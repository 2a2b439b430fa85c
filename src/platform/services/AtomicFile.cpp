/*
 * Replaces a file by writing a temporary one next to it, flushing that and renaming it over the
 * target, so a failure before the rename leaves the old contents in place. The Write overloads all
 * end in the one taking a Target and bytes. Read loads the whole file and reports a missing one
 * separately from one that cannot be read.
 */
#include "platform/services/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Reads errno, so call it before any other call can change it.
std::string Errno(const char* what, const fs::path& p) {
    return std::string(what) + " " + p.string() + ": " + std::strerror(errno);
}

// write may accept only part of the data: if it takes 4096 of 10000 bytes, the loop goes on with
// the remaining 5904. A signal interruption is retried.
bool WriteAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= size_t(n);
    }
    return true;
}

}  // namespace

fs::path AtomicFile::TempPath(const fs::path& file) {
    fs::path tmp = file;
    tmp += ".tmp";
    return tmp;
}

AtomicFile::ReadResult AtomicFile::Read(const fs::path& file) {
    ReadResult r;
    std::error_code ec;
    if (!fs::exists(file, ec)) return r;
    r.exists = true;
    if (!fs::is_regular_file(file, ec)) {
        r.error = file.string() + " is not a file";
        return r;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        r.error = Errno("cannot open", file);
        return r;
    }
    in.seekg(0, std::ios::end);
    std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    // tellg gives -1 when the stream has failed, which must not reach the resize as a huge
    // unsigned size.
    if (size < 0) {
        r.error = "cannot read " + file.string() + " (is it a folder?)";
        return r;
    }
    r.bytes.resize(size_t(size));
    if (size > 0 && !in.read(reinterpret_cast<char*>(r.bytes.data()), size)) r.error = Errno("cannot read", file);
    return r;
}

Result AtomicFile::Write(const fs::path& file, std::string_view text) { return Write(Target(file), text); }

Result AtomicFile::Write(const Target& target, std::string_view text) {
    return Write(target, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

// A bare file name has an empty parent path, so "." stands in to give the folder calls a real
// path.
AtomicFile::Target::Target(const fs::path& f)
    : file(f), temp(TempPath(f)), folder(f.parent_path().empty() ? fs::path(".") : f.parent_path()) {}

Result AtomicFile::Write(const fs::path& file, std::span<const uint8_t> bytes) { return Write(Target(file), bytes); }

Result AtomicFile::Write(const Target& target, std::span<const uint8_t> bytes) {
    const fs::path& file = target.file;
    const fs::path& tmp = target.temp;
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 && errno == ENOENT) {  // the folder is missing: made on the first write (or again)
        std::error_code ec;
        // The error code is not checked because the second open fails too and reports the reason.
        fs::create_directories(target.folder, ec);
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    }
    if (fd < 0) return Result::Failure(Errno("cannot create", tmp));
    bool ok = WriteAll(fd, bytes.data(), bytes.size());
    std::string error = ok ? "" : Errno("cannot write", tmp);
    // Flushed before the rename; otherwise a power cut could leave the new name on disk without
    // its contents.
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        error = Errno("cannot flush", tmp);
    }
    ::close(fd);
    if (ok && ::rename(tmp.c_str(), file.c_str()) != 0) {
        ok = false;
        error = Errno("cannot replace", file);
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        return Result::Failure(error);
    }
    // The rename is durable only once the folder itself is on the disk.
    int dir = ::open(target.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened is skipped and the write still succeeds, as the file has
    // already been replaced.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return Result::Success();
}
