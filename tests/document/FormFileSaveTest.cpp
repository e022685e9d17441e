// Saving to disk: the whole file appears at once, a failed save leaves the previous file alone.

#include "FormFileFixtures.h"
#include "document/FormFileCommands.h"
#include "document/FormFileTexts.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sys/stat.h>

using namespace formfixtures;
namespace fs = std::filesystem;

namespace {

// A file that cannot be opened yields an empty vector and no error, so a comparison means
// something just where the expected bytes are not empty.
std::vector<uint8_t> fileBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// googletest builds a new fixture object for each test, so every test starts with its own TempDir
// and document, and the checks on the folder's whole contents can't see another test's files.
class SaveFormFile : public ::testing::Test {
protected:
    TempDir dir;
    FormDocument doc = richDocument(24, 50, 20);
};

TEST_F(SaveFormFile, WritesTheDocumentAndOpensItAgain)
{
    const fs::path target = dir.file("Überweisung.frm");
    ScriptedDialogs dialogs;
    ASSERT_TRUE(saveFormCommand(doc, target, dialogs, nullptr));
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(fileBytes(target), formBytes(doc));
    EXPECT_EQ(folderContents(dir.path()), std::vector<std::string>{"Überweisung.frm"}) << "no temporary file left";

    FormDocument opened;
    // The same dialogs object serves the save and the load, so the last check covers messages from
    // both.
    ASSERT_TRUE(openFormCommand(opened, target, false, dialogs, nullptr));
    EXPECT_EQ(formBytes(opened), formBytes(doc));
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(SaveFormFile, ReplacesAnOlderFileAndKeepsItsAccessRights)
{
    const fs::path target = dir.file("form.frm");
    // The stream is a temporary: it is flushed and closed at the end of the statement, before the
    // rights are changed and the save replaces the file.
    std::ofstream(target) << "alt";
    ::chmod(target.c_str(), 0640);
    ASSERT_EQ(writeFormFile(doc, target, nullptr), FormFileStatus::Ok);
    EXPECT_EQ(fileBytes(target), formBytes(doc));
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    // The mask keeps the nine permission bits and drops the file type that st_mode also carries. A
    // file created with mode 0666 under umask 022 would show 0644 here, not 0640.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST_F(SaveFormFile, SavingThroughALinkKeepsTheLink)
{
    const fs::path real = dir.file("echt.frm");
    const fs::path link = dir.file("verweis.frm");
    std::ofstream(real) << "alt";
    fs::create_symlink(real, link);
    ASSERT_EQ(writeFormFile(doc, link, nullptr), FormFileStatus::Ok);
    // is_symlink looks at the link itself. A save that renamed its new file over the link would
    // leave a regular file here, and "alt" in the real one.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fileBytes(real), formBytes(doc));
}

// Every way a save can fail: a message naming the file and the reason, the old file untouched and
// nothing left behind.
TEST_F(SaveFormFile, FailedSaveLeavesTheOldFileAlone)
{
    const fs::path target = dir.file("form.frm");
    std::ofstream(target) << "alter Inhalt";
    const std::vector<uint8_t> old = fileBytes(target);

    // The first and third rows fail because of the path, the second because of the document.
    // "fehlt" is never created, so there is no folder to hold the new file.
    struct Case {
        const char* what;
        fs::path file;
        FormFileStatus status;
        bool imageless;
    } cases[] = {
        {"folder missing", dir.file("fehlt") / "form.frm", FormFileStatus::CannotCreate, false},
        {"write fails", target, FormFileStatus::CannotWrite, true},
        {"target is a folder", dir.file("ordner"), FormFileStatus::CannotReplace, false},
    };
    // The folder must exist before the loop, since every round expects "ordner" in the listing.
    // The entry inside keeps it from being removed as an empty folder could be.
    fs::create_directory(dir.file("ordner"));
    std::ofstream(dir.file("ordner") / "inhalt") << "x";
    for (const Case& c : cases) {
        // A new document each round keeps the pixels released in the second case from being absent
        // in the third.
        FormDocument broken = richDocument();
        if (c.imageless)
            releasePixels(broken.image);   // the writer refuses a document without image, as a write error
        ScriptedDialogs dialogs;
        EXPECT_EQ(writeFormFile(broken, c.file, nullptr), c.status) << c.what;
        EXPECT_FALSE(saveFormCommand(broken, c.file, dialogs, nullptr)) << c.what;
        // Only the command is given the dialogs, so the direct write above adds nothing to the
        // count. It is an ASSERT because shown[0] is read next.
        ASSERT_EQ(dialogs.shown.size(), 1u) << c.what;
        EXPECT_EQ(dialogs.shown[0].icon, MsgIcon::Error);
        EXPECT_EQ(dialogs.shown[0].text, FormFileTexts::saveFailed(c.file.string(), c.status));
        EXPECT_NE(dialogs.shown[0].text.find(c.file.string()), std::string::npos);
        EXPECT_EQ(fileBytes(target), old) << c.what;
        EXPECT_EQ(folderContents(dir.path()), (std::vector<std::string>{"form.frm", "ordner"})) << c.what;
    }
}

TEST(FormFileTexts, TheFileAndTheReasonStandInTheSentences)
{
    EXPECT_EQ(FormFileTexts::openFailed("/a/b.frm", FormFileStatus::NotAForm),
              "Formular konnte nicht geöffnet werden.\n\"/a/b.frm\": Die Datei ist keine Formulardatei.");
    // The name itself looks like a numbered placeholder. It must come out unchanged between the
    // quotes, with the reason in its own sentence.
    EXPECT_EQ(FormFileTexts::saveFailed("%2.frm", FormFileStatus::CannotWrite),
              "Formular konnte nicht unter \"%2.frm\" gespeichert werden.\nBeim Schreiben ist ein Fehler aufgetreten "
              "(ist der Datenträger voll?).\nEine bereits vorhandene Datei dieses Namens ist unverändert geblieben.");
}

} // namespace
