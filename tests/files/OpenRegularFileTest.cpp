// Every reader of a file the user names, given a name that is not a regular file: a named pipe
// without a writer, a socket, a folder, a device, a link to a pipe. Each refuses at once with its
// reason, and the open document stays as it was.

#include "document/FormFileCommands.h"
#include "document/FormFileTexts.h"
#include "files/OpenRegularFile.h"
#include "raster/ImageFiles.h"
#include "raster/ImageFileTexts.h"
#include "records/CsvExchange.h"
#include "records/RecordBook.h"
#include "shell/DroppedFile.h"
#include "support/ScratchNodes.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct Node {
    const char* what;
    const char* name;
};

// The nodes of one temporary folder; the device only where this test may make one.
class NotRegularFiles : public ::testing::Test {
protected:
    NotRegularFiles()
    {
        makeFifo(dir.file("rohr"));
        makeSocket(dir.file("sockel"));
        fs::create_directory(dir.file("ordner.frm"));
        fs::create_symlink("rohr", dir.file("zum-rohr.png"));
        nodes = {{"named pipe", "rohr"}, {"socket", "sockel"}, {"folder", "ordner.frm"}, {"link to a pipe", "zum-rohr.png"}};
        if (makeNullDevice(dir.file("geraet")))
            nodes.push_back({"device", "geraet"});
    }

    // Runs `read` on every node; it must come back by itself (not wait for a pipe's writer).
    template <class Read>
    void forEveryNode(Read read)
    {
        for (const Node& n : nodes) {
            SCOPED_TRACE(n.what);
            const fs::path path = dir.file(n.name);
            EXPECT_TRUE(returnsWithoutAWriter(path, [&] { read(path); })) << "waited for a writer";
        }
    }

    TempDir dir;
    std::vector<Node> nodes;
};

TEST_F(NotRegularFiles, AreRefusedWhenOpenedForReading)
{
    forEveryNode([](const fs::path& path) {
        OpenForReadingStatus status = OpenForReadingStatus::Ok;
        EXPECT_EQ(openRegularFileForReading(path, &status), -1);
        EXPECT_EQ(status, OpenForReadingStatus::NotAFile);
    });
    OpenForReadingStatus status = OpenForReadingStatus::Ok;
    EXPECT_EQ(openRegularFileForReading(dir.file("fehlt"), &status), -1);
    EXPECT_EQ(status, OpenForReadingStatus::CannotOpen);

    std::ofstream(dir.file("datei")) << "Inhalt";
    fs::create_symlink("datei", dir.file("zur-datei"));
    for (const char* name : {"datei", "zur-datei"}) {
        const int fd = openRegularFileForReading(dir.file(name), &status);
        ASSERT_GE(fd, 0) << name;
        EXPECT_EQ(status, OpenForReadingStatus::Ok);
        char bytes[16] = {};
        EXPECT_EQ(::read(fd, bytes, sizeof bytes), 6);
        ::close(fd);
    }
}

TEST_F(NotRegularFiles, AreNoFormFiles)
{
    forEveryNode([](const fs::path& path) { EXPECT_EQ(readFormFile(path, false, nullptr).status, FormFileStatus::NotAFile); });

    // "Öffnen..." says so, and the document is untouched.
    FormDocument doc;
    doc.appendField();
    doc.fieldsChangedSinceTakeOver = true;
    const std::vector<uint8_t> before = formBytes(doc);
    ScriptedDialogs dialogs;
    forEveryNode([&](const fs::path& path) { EXPECT_FALSE(openFormCommand(doc, path, false, dialogs, nullptr)); });
    ASSERT_EQ(dialogs.shown.size(), nodes.size());
    for (const auto& box : dialogs.shown)
        EXPECT_NE(box.text.find(FormFileTexts::reason(FormFileStatus::NotAFile)), std::string::npos) << box.text;
    EXPECT_EQ(formBytes(doc), before);
    EXPECT_TRUE(doc.fieldsChangedSinceTakeOver);
}

TEST_F(NotRegularFiles, AreNoPictures)
{
    forEveryNode([](const fs::path& path) {
        const DecodeResult read = readImageFile(path.string(), nullptr);
        EXPECT_FALSE(read.image.hasPixels());
        EXPECT_EQ(read.status, CodecStatus::NotAFile);
        EXPECT_EQ(imageErrorText(read.status), ImageFileTexts::kNotAFile);
    });
    // A name dropped on the window is looked at before it is opened as a picture.
    forEveryNode([](const fs::path& path) { EXPECT_EQ(droppedFileKind(path), DroppedFileKind::Picture); });
}

TEST_F(NotRegularFiles, AreNoCsvFiles)
{
    FormDocument doc;
    doc.appendField();
    doc.records.push_back(recordFromFields(doc.fields));
    forEveryNode([&](const fs::path& path) {
        EXPECT_EQ(importCsvFile(doc, path).status, CsvImportStatus::CannotOpen);
        EXPECT_EQ(doc.recordCount(), 1);
    });
}

} // namespace
