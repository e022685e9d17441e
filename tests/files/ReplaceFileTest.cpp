// Writing through replaceFile onto every kind of name: a regular file is replaced whole, a named
// pipe or a device is written into where it is, a link keeps pointing where it did, and what cannot
// take bytes is refused without a trace.

#include "files/ReplaceFile.h"
#include "support/ScratchNodes.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>
#include <thread>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string contents(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool writeText(int fd, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n <= 0)
            return false;
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

ReplaceFileStatus replaceWith(const fs::path& file, std::string_view text)
{
    return replaceFile(file, [text](int fd) { return writeText(fd, text); });
}

// More than a pipe holds at once, so that the writer has to wait for the reader.
const std::string kLongText = [] {
    std::string s;
    for (int i = 0; s.size() < 300000; ++i)
        s += "Zeile " + std::to_string(i) + "\n";
    return s;
}();

TEST(ReplaceFile, WritesIntoANamedPipeWhereItIs)
{
    TempDir dir;
    const fs::path fifo = dir.file("rohr");
    ASSERT_TRUE(makeFifo(fifo));
    FifoReader reader(fifo);
    EXPECT_EQ(replaceWith(fifo, kLongText), ReplaceFileStatus::Ok);
    const std::string arrived = reader.finish();
    EXPECT_EQ(arrived.size(), kLongText.size());
    EXPECT_TRUE(arrived == kLongText);
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_EQ(folderContents(dir.path()), std::vector<std::string>{"rohr"});
}

// The pipe's reader goes away after the first bytes: the write fails, and the program lives on
// (no SIGPIPE) with its signal mask as it was.
TEST(ReplaceFile, AReaderThatGoesAwayFailsTheWriteNotTheProgram)
{
    TempDir dir;
    const fs::path fifo = dir.file("rohr");
    ASSERT_TRUE(makeFifo(fifo));
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    std::thread goesAway([reader] {
        pollfd p{reader, POLLIN, 0};
        ::poll(&p, 1, 10000);
        char some[16];
        [[maybe_unused]] const ssize_t n = ::read(reader, some, sizeof some);
        ::close(reader);
    });
    EXPECT_EQ(replaceWith(fifo, kLongText), ReplaceFileStatus::CannotWrite);
    goesAway.join();
    EXPECT_TRUE(fs::is_fifo(fifo));
    sigset_t blocked, pending;
    pthread_sigmask(SIG_BLOCK, nullptr, &blocked);
    sigpending(&pending);
    EXPECT_EQ(sigismember(&blocked, SIGPIPE), 0);
    EXPECT_EQ(sigismember(&pending, SIGPIPE), 0);
}

TEST(ReplaceFile, WritesIntoADeviceWhereItIs)
{
    TempDir dir;
    const fs::path device = dir.file("null");
    if (!makeNullDevice(device))
        GTEST_SKIP() << "no device nodes here (not root, or a file system without devices)";
    EXPECT_EQ(replaceWith(device, kLongText), ReplaceFileStatus::Ok);
    EXPECT_TRUE(fs::is_character_file(device));
    EXPECT_EQ(folderContents(dir.path()), std::vector<std::string>{"null"});
    // A writer that fails is told so; the device is still there.
    EXPECT_EQ(replaceFile(device, [](int) { return false; }), ReplaceFileStatus::CannotWrite);
    EXPECT_TRUE(fs::is_character_file(device));
}

// A link, or a chain of them, stays as it was and the name it ends at gets the bytes the way that
// name's kind takes them.
TEST(ReplaceFile, LinksStayLinksAndTheirTargetsGetTheBytes)
{
    TempDir dir;
    fs::create_directory(dir.file("echt"));
    std::ofstream(dir.file("echt/datei.txt")) << "alt";
    ::chmod(dir.file("echt/datei.txt").c_str(), 0640);
    ASSERT_TRUE(makeFifo(dir.file("echt/rohr")));

    struct Case {
        const char* link;
        const char* pointsTo;   // relative to the link's folder
        const char* endsAt;     // in the temporary folder
    } cases[] = {
        {"zur-datei", "echt/datei.txt", "echt/datei.txt"},
        {"zum-rohr", "echt/rohr", "echt/rohr"},
        {"ins-leere", "echt/neu.txt", "echt/neu.txt"},   // the file is made where the link points
        {"kette", "zur-datei", "echt/datei.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        const fs::path link = dir.file(c.link);
        fs::create_symlink(c.pointsTo, link);
        const fs::path end = dir.file(c.endsAt);
        std::optional<FifoReader> reader;
        if (fs::is_fifo(end))
            reader.emplace(end);
        EXPECT_EQ(replaceWith(link, std::string("neu über ") + c.link), ReplaceFileStatus::Ok);
        if (reader) {
            EXPECT_EQ(reader->finish(), std::string("neu über ") + c.link);
            EXPECT_TRUE(fs::is_fifo(end));
        } else {
            EXPECT_EQ(contents(end), std::string("neu über ") + c.link);
        }
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(fs::read_symlink(link), fs::path(c.pointsTo));
    }
    // The replaced file kept its access rights; no temporary file is left anywhere.
    struct stat st {};
    ASSERT_EQ(::stat(dir.file("echt/datei.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(folderContents(dir.file("echt")), (std::vector<std::string>{"datei.txt", "neu.txt", "rohr"}));
    EXPECT_EQ(folderContents(dir.path()),
              (std::vector<std::string>{"echt", "ins-leere", "kette", "zum-rohr", "zur-datei"}));
}

// A name that cannot take bytes (a folder, a socket, a circle of links) is refused; it stays as it
// was and nothing is left beside it.
TEST(ReplaceFile, RefusesWhatCannotTakeBytes)
{
    TempDir dir;
    fs::create_directory(dir.file("ordner"));
    ASSERT_TRUE(makeSocket(dir.file("sockel")));
    fs::create_symlink("kreis-b", dir.file("kreis-a"));
    fs::create_symlink("kreis-a", dir.file("kreis-b"));
    fs::create_symlink("sockel", dir.file("zum-sockel"));
    const std::vector<std::string> before = folderContents(dir.path());
    for (const char* name : {"ordner", "sockel", "kreis-a", "zum-sockel"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(replaceWith(dir.file(name), "x"), ReplaceFileStatus::Ok);
        EXPECT_EQ(folderContents(dir.path()), before);
    }
    EXPECT_TRUE(fs::is_directory(dir.file("ordner")));
    EXPECT_TRUE(fs::is_socket(dir.file("sockel")));
    EXPECT_TRUE(fs::is_symlink(dir.file("kreis-a")));
}

} // namespace
