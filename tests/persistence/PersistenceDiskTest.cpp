// A data folder that stops taking writes while the game runs: a full disk, a file size limit, a
// read-only folder. Saves then fail; the game says so once and goes on, the file keeps the last
// progress written, and the first save after the disk takes writes again stores the progress.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <functional>
#include <memory>

#include "persistence/PersistenceWorld.h"
#include "support/TestFolder.h"

namespace {

namespace fs = std::filesystem;

// Makes a folder stop taking writes, and take them again. Prepare says why it cannot (then the
// case is skipped).
class Blocker {
public:
    virtual ~Blocker() = default;
    virtual std::string Prepare(const fs::path& scratch) = 0;
    virtual void Block() = 0;
    virtual void Unblock() = 0;
    /// Where the save file goes.
    fs::path folder;
};

// A small tmpfs of its own (mounting needs the privilege to).
class TmpfsBlocker : public Blocker {
public:
    ~TmpfsBlocker() override {
        if (!mountPoint_.empty()) ::umount2(mountPoint_.c_str(), MNT_DETACH);
    }
    std::string Mount(const fs::path& scratch) {
        const fs::path at = scratch / "disk";
        fs::create_directories(at);
        if (::mount("tmpfs", at.c_str(), "tmpfs", 0, "size=256k") != 0)
            return std::string("cannot mount a small disk here (") + std::strerror(errno) + ")";
        mountPoint_ = at;
        folder = at / "data";
        fs::create_directories(folder);
        return "";
    }

protected:
    fs::path mountPoint_;
};

class FullDisk : public TmpfsBlocker {
public:
    std::string Prepare(const fs::path& scratch) override { return Mount(scratch); }
    // Fills every block left with a file of its own.
    void Block() override {
        int fd = ::open((mountPoint_ / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        std::vector<char> chunk(4096, 'x');
        while (::write(fd, chunk.data(), chunk.size()) > 0) {}
        ::close(fd);
    }
    void Unblock() override { fs::remove(mountPoint_ / "filler"); }
};

class ReadOnlyDisk : public TmpfsBlocker {
public:
    std::string Prepare(const fs::path& scratch) override { return Mount(scratch); }
    void Block() override {
        ASSERT_EQ(::mount(nullptr, mountPoint_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0)
            << std::strerror(errno);
    }
    void Unblock() override { ASSERT_EQ(::mount(nullptr, mountPoint_.c_str(), nullptr, MS_REMOUNT, nullptr), 0); }
};

// The process may not grow a file past a few bytes: writes fail as on a full disk, no privilege needed.
class FileSizeLimit : public Blocker {
public:
    ~FileSizeLimit() override { Unblock(); }
    std::string Prepare(const fs::path& scratch) override {
        folder = scratch / "data";
        fs::create_directories(folder);
        return ::getrlimit(RLIMIT_FSIZE, &before_) == 0 ? "" : "cannot read the file size limit";
    }
    void Block() override {
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of ending us
        rlimit low = before_;
        low.rlim_cur = 64;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &low), 0);
        blocked_ = true;
    }
    void Unblock() override {
        if (!blocked_) return;
        ::setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, oldHandler_);
        blocked_ = false;
    }

private:
    rlimit before_{};
    void (*oldHandler_)(int) = SIG_DFL;
    bool blocked_ = false;
};

// A folder without write permission; permissions do not hold for a privileged user, who gets a
// read-only disk instead where one can be mounted.
class ReadOnlyFolder : public Blocker {
public:
    ~ReadOnlyFolder() override {
        if (!folder.empty()) ::chmod(folder.c_str(), 0755);
    }
    std::string Prepare(const fs::path& scratch) override {
        folder = scratch / "data";
        fs::create_directories(folder);
        ::chmod(folder.c_str(), 0555);
        const fs::path probe = folder / "probe";
        int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT, 0644);
        ::chmod(folder.c_str(), 0755);
        if (fd < 0) return "";
        ::close(fd);
        fs::remove(probe);
        // Permissions are not enforced for this user.
        disk_ = std::make_unique<ReadOnlyDisk>();
        std::string why = disk_->Prepare(scratch);
        if (!why.empty()) return "folder permissions do not hold for this user, and " + why;
        folder = disk_->folder;
        return "";
    }
    void Block() override {
        if (disk_) return disk_->Block();
        ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    }
    void Unblock() override {
        if (disk_) return disk_->Unblock();
        ::chmod(folder.c_str(), 0755);
    }

private:
    std::unique_ptr<ReadOnlyDisk> disk_;
};

struct Kind {
    const char* name;
    std::function<std::unique_ptr<Blocker>()> make;
};

const Kind kKinds[] = {
    {"FullDisk", [] { return std::make_unique<FullDisk>(); }},
    {"FileSizeLimit", [] { return std::make_unique<FileSizeLimit>(); }},
    {"ReadOnlyFolder", [] { return std::make_unique<ReadOnlyFolder>(); }},
};

void PrintTo(const Kind& kind, std::ostream* out) { *out << kind.name; }

class PersistenceDisk : public ::testing::TestWithParam<Kind> {};

TEST_P(PersistenceDisk, SavesThatCannotBeWrittenAreSaidOnceAndResumeWhenTheDiskTakesWritesAgain) {
    TestFolder scratch("korvalen-disk");
    PersistenceWorld w;
    std::unique_ptr<Blocker> blocker = GetParam().make();
    if (std::string why = blocker->Prepare(scratch.path()); !why.empty()) GTEST_SKIP() << why;
    w.pm->settings.folder = blocker->folder;
    w.StartUp(false);
    // A save, once the writer's thread has written it and a frame has heard how that went.
    auto save = [&w] {
        w.pm->SaveGame();
        KV_SaveWriter::Get().Flush();
        w.Frames(1);
    };
    w.pm->saveData.crowns = 1111;
    save();
    const std::vector<uint8_t> lastGood = ReadBytes(w.SaveFile());
    ASSERT_EQ(w.ReadLocal().crowns, 1111);
    TakeLog();

    blocker->Block();
    for (int i = 1; i <= 5; ++i) {
        w.pm->saveData.crowns = 2000 + i;
        save();
    }
    auto log = TakeLog();
    EXPECT_EQ(LinesWith(log, "the save could not be written"), 1) << "said once, not at every save";
    EXPECT_EQ(LinesWith(log, w.SaveFile().string()), 1) << "the message names the file";
    EXPECT_EQ(w.pm->saveData.crowns, 2005) << "the game goes on with its progress";
    EXPECT_EQ(ReadBytes(w.SaveFile()), lastGood) << "the last good file is intact";
    EXPECT_FALSE(fs::exists(w.SaveFile().string() + ".tmp")) << "no staged write is left behind";

    blocker->Unblock();
    w.pm->saveData.crowns = 3000;
    save();
    log = TakeLog();
    EXPECT_EQ(LinesWith(log, "the save is written again"), 1);
    EXPECT_EQ(w.ReadLocal().crowns, 3000) << "saving resumed";

    // A second run of failures is said again.
    blocker->Block();
    save();
    blocker->Unblock();
    EXPECT_EQ(LinesWith(TakeLog(), "the save could not be written"), 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PersistenceDisk, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<Kind>& info) { return std::string(info.param.name); });

}  // namespace
