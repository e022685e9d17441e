// A dropped file is a form by its first bytes, whatever its name; the question before a changed form
// is replaced.

#include "shell/DroppedFile.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {
std::filesystem::path writeFile(const TempDir& dir, const std::string& name, const std::string& bytes)
{
    const std::filesystem::path path = dir.file(name);
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}
} // namespace

TEST(DroppedFile, AFormIsKnownByItsSignatureNotByItsName)
{
    TempDir dir;
    const std::filesystem::path example = std::filesystem::path(FELDWERK_SOURCE_DIR) / "examples/Ueberweisung.frm";
    EXPECT_EQ(droppedFileKind(example), DroppedFileKind::Form);
    // The signature alone, under another name.
    EXPECT_EQ(droppedFileKind(writeFile(dir, "formular.dat", std::string("\xFF\xE1\xF5\x0F", 4) + "rest")),
              DroppedFileKind::Form);
    // A database table definition also ends in .frm (MySQL's start with FE 01).
    EXPECT_EQ(droppedFileKind(writeFile(dir, "kunden.frm", std::string("\xFE\x01\x0A\x0C", 4) + "rest")),
              DroppedFileKind::Picture);
    EXPECT_EQ(droppedFileKind(writeFile(dir, "kurz.frm", std::string("\xFF\xE1", 2))), DroppedFileKind::Picture);
    EXPECT_EQ(droppedFileKind(dir.file("fehlt.frm")), DroppedFileKind::Picture);
}

TEST(DroppedFile, AChangedFormIsReplacedOnlyAfterOk)
{
    {
        ScriptedDialogs dialogs;
        EXPECT_TRUE(mayReplaceChangedForm(false, "a.frm", dialogs));
        EXPECT_TRUE(dialogs.shown.empty()) << "no question without changes";
    }
    for (const MsgResult answer : {MsgResult::Ok, MsgResult::Cancel}) {
        ScriptedDialogs dialogs({answer});
        EXPECT_EQ(mayReplaceChangedForm(true, "/tmp/Rechnung.frm", dialogs), answer == MsgResult::Ok);
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].text, "Das geöffnete Formular wurde geändert. Wenn Sie \"/tmp/Rechnung.frm\" "
                                         "öffnen, gehen die nicht gespeicherten Änderungen verloren. Trotzdem öffnen?");
        EXPECT_EQ(dialogs.shown[0].buttons, MsgButtons::OkCancel);
    }
}
