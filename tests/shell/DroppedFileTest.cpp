// A dropped file is a form by its first bytes, whatever its name.

#include "shell/DroppedFile.h"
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

TEST(DroppedFile, APdfFileIsKnownByItsStartWhateverItsName)
{
    TempDir dir;
    EXPECT_EQ(droppedFileKind(writeFile(dir, "antrag.bin", "%PDF-1.7\n%rest")), DroppedFileKind::Pdf);
    // Readers accept the mark anywhere in the first kilobyte (after some bytes of a mail header).
    EXPECT_EQ(droppedFileKind(writeFile(dir, "vorspann.pdf", std::string(900, 'x') + "%PDF-1.4\n")), DroppedFileKind::Pdf);
    EXPECT_EQ(droppedFileKind(writeFile(dir, "spaet.pdf", std::string(1030, 'x') + "%PDF-1.4\n")), DroppedFileKind::Picture);
    EXPECT_EQ(droppedFileKind(writeFile(dir, "text.pdf", "Hallo")), DroppedFileKind::Picture);
    // An empty file has nothing to tell by: named .pdf, it goes to the PDF reader, which calls it empty.
    EXPECT_EQ(droppedFileKind(writeFile(dir, "leer.pdf", "")), DroppedFileKind::Pdf);
    EXPECT_EQ(droppedFileKind(writeFile(dir, "LEER.PDF", "")), DroppedFileKind::Pdf);
    EXPECT_EQ(droppedFileKind(writeFile(dir, "leer.png", "")), DroppedFileKind::Picture);
    // A form whose first kilobyte happens to hold the mark is still a form.
    EXPECT_EQ(droppedFileKind(writeFile(dir, "formular.frm", std::string("\xFF\xE1\xF5\x0F", 4) + "%PDF-")),
              DroppedFileKind::Form);
}
