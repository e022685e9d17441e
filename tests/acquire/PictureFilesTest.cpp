/*
 * Checks that opening a picture file replaces the image of a form document and that saving picks
 * name and format. Each fixture test starts from a document with one field, one record and a
 * marked point, so a test can tell whether anything beside the image was touched. Messages to the
 * user land in ScriptedDialogs instead of on a screen, and files are written below a TempDir. The
 * tests write a file, run openPicture or savePicture on it, then compare the document, the
 * recorded messages and the bytes on disk. The last test checks the German sentences built from
 * names and reasons.
 */
#include "acquire/PictureFiles.h"
#include "acquire/AcquireTexts.h"
#include "document/FormDocument.h"
#include "raster/ImageFiles.h"
#include "raster/ImageLibrary.h"
#include "raster/codecs/CodecTestImages.h"
#include "support/RecordingProgress.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

// Cuts the buffer to the count really read, so a shorter file comes back whole and a file that
// can't be opened gives an empty string.
std::string firstBytes(const std::filesystem::path& p, std::size_t n)
{
    std::ifstream in(p, std::ios::binary);
    std::string s(n, '\0');
    in.read(s.data(), static_cast<std::streamsize>(n));
    s.resize(static_cast<std::size_t>(in.gcount()));
    return s;
}

class PictureFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc.appendField();
        doc.point1 = {7, 8};
        doc.records.push_back(Record{{valueFromField(doc.field(1))}});
    }
    FormDocument doc;
    ScriptedDialogs dialogs;
    RecordingProgress progress;
    TempDir dir;
};

TEST_F(PictureFiles, OpeningAPictureReplacesOnlyTheImage)
{
    Bitmap picture = makeBitmap(30, 20, 4, nullptr, 0);
    // The marked pixel is the last one of the last row, so swapped rows or a wrong size would move
    // or lose it.
    setPixel(picture, 29, 19, 9);
    const auto file = dir.file("bild.bmp");
    ASSERT_TRUE(saveImageFile(picture, file.string(), 3, nullptr).ok());

    EXPECT_TRUE(openPicture(doc, file.string(), dialogs, &progress));
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(bitmapWidth(doc.image), 30);
    EXPECT_EQ(bitmapBitsPerPixel(doc.image), 4);
    EXPECT_EQ(getPixel(doc.image, 29, 19), 9u);
    // The retouch selection has to follow the new size; fields, records and point1 keep the values
    // from SetUp.
    EXPECT_EQ(doc.retouchSelection, (Rect{0, 0, 30, 20}));
    EXPECT_EQ(doc.fieldCount(), 1);
    EXPECT_EQ(doc.recordCount(), 1);
    EXPECT_EQ(doc.point1, (Point{7, 8}));
    ASSERT_FALSE(progress.values.empty());
    EXPECT_EQ(progress.values.back(), 0);
}

TEST_F(PictureFiles, AFileThatIsNoPictureKeepsTheOldImage)
{
    const auto garbage = dir.file("kaputt.png");
    std::ofstream(garbage) << "\x89PNG but not really";
    for (const std::string& path : {garbage.string(), dir.file("fehlt.bmp").string()}) {
        // A fresh recorder for each path, so exactly one message is expected for the unreadable
        // file and one for the missing file.
        ScriptedDialogs d;
        EXPECT_FALSE(openPicture(doc, path, d, nullptr));
        ASSERT_EQ(d.shown.size(), 1u) << path;
        EXPECT_EQ(d.shown[0].text, "Die Datei konnte nicht geladen werden!");
        EXPECT_EQ(d.shown[0].caption, "Fehler");
        // SetUp puts no image into the document; 320 is the width a new FormDocument has.
        EXPECT_EQ(bitmapWidth(doc.image), 320);
    }
}

TEST(PictureSaveName, AnExtensionIsAddedOnlyWhenTheNameHasNone)
{
    // A dot in a folder name is no extension: "ordner.alt/formular" with entry 9 still gets
    // ".rle".
    struct Case {
        const char* chosen;
        int filterIndex;
        const char* saved;
    } cases[] = {
        {"/tmp/formular", 6, "/tmp/formular.jpg"},
        {"/tmp/formular", 1, "/tmp/formular.bmp"},
        {"/tmp/formular", 11, "/tmp/formular.tif"},
        {"/tmp/formular.png", 6, "/tmp/formular.png"},  // any extension is used as typed
        {"/tmp/ordner.alt/formular", 9, "/tmp/ordner.alt/formular.rle"},
        {"/tmp/formular", 12, "/tmp/formular.png"},
        {"/tmp/formular", 13, "/tmp/formular"},  // no such filter entry
    };
    for (const Case& c : cases)
        EXPECT_EQ(pictureSaveName(c.chosen, c.filterIndex), c.saved) << c.chosen << " " << c.filterIndex;
}

TEST_F(PictureFiles, SavingWritesTheFormatOfTheChosenFilterEntry)
{
    // The names carry no extension, so the filter index alone decides both the file's ending and
    // its format. The first bytes are compared because the ending would not show what was written.
    ASSERT_TRUE(savePicture(doc.image, dir.file("vorlage").string(), 6, dialogs, nullptr));
    EXPECT_EQ(firstBytes(dir.file("vorlage.jpg"), 2), "\xFF\xD8");
    ASSERT_TRUE(savePicture(doc.image, dir.file("vorlage2").string(), 3, dialogs, nullptr));
    EXPECT_EQ(firstBytes(dir.file("vorlage2.gif"), 3), "GIF");
    ASSERT_TRUE(savePicture(doc.image, dir.file("vorlage3").string(), 12, dialogs, nullptr));
    EXPECT_EQ(firstBytes(dir.file("vorlage3.png"), 4), "\x89PNG");
    // PNG is lossless, so reading the file back must give the same image.
    EXPECT_EQ(exactDifference(doc.image, openImageFile(dir.file("vorlage3.png").string(), nullptr)), "");
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(PictureFiles, AFailedSaveSaysSoAndLeavesTheOldFile)
{
    // The folder "fehlt" was never created, so the file can't be written.
    EXPECT_FALSE(savePicture(doc.image, dir.file("fehlt/vorlage.bmp").string(), 1, dialogs, nullptr));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_NE(dialogs.shown[0].text.find("vorlage.bmp"), std::string::npos);
    EXPECT_EQ(dialogs.shown[0].icon, MsgIcon::Error);

    const auto existing = dir.file("alt.bmp");
    std::ofstream(existing) << "alter Inhalt";
    Bitmap empty;
    ScriptedDialogs d;
    // A bitmap without pixels can't be saved, and the attempt must not empty the file already
    // there.
    EXPECT_FALSE(savePicture(empty, existing.string(), 1, d, nullptr));
    // Asking for 100 bytes returns the whole 12-byte file, so added text would be noticed as well
    // as lost text.
    EXPECT_EQ(firstBytes(existing, 100), "alter Inhalt");
}

TEST(AcquireTexts, TheNamesAndReasonsStandInTheSentences)
{
    EXPECT_EQ(AcquireTexts::saveFailed("bild.png", "Die Datei ist beschädigt."),
              "Das Bild konnte nicht unter \"bild.png\" gespeichert werden.\nDie Datei ist beschädigt.\nEine bereits "
              "vorhandene Datei dieses Namens ist unverändert geblieben.");
    EXPECT_EQ(AcquireTexts::couldNotOpenScanner("test:0", "Der Scanner ist belegt."),
              "Der Scanner \"test:0\" konnte nicht geöffnet werden: Der Scanner ist belegt.");
    EXPECT_EQ(AcquireTexts::scanFailed("Zugriff verweigert."),
              "Beim Scannen ist ein Fehler aufgetreten: Zugriff verweigert. Das Bild wurde nicht verändert.");
    EXPECT_EQ(AcquireTexts::settingRejected("Modus", "Ungültige Einstellung."),
              "Die Einstellung \"Modus\" wurde vom Scanner nicht angenommen: Ungültige Einstellung.");
    EXPECT_EQ(AcquireTexts::valueCount(256), "(256 Werte)");
}

} // namespace
