// Reading words with the tesseract program: its table read row by row (good, cut and odd rows), a
// program that is missing, hangs or fails gives no words, and German words drawn at 300 dpi are read
// with their boxes (when the program and its German data are installed).

#include "platform/TesseractRecognition.h"
#include "support/TempDir.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

namespace {

// Tests the reading of words at three depths: table text given straight to the parser, shell
// scripts that play the program, and the real program on a page drawn here. The scripts print rows
// or misbehave, so failing and hanging runs can be tried where tesseract is not installed. Only
// the last test needs the real program and is skipped without it.
const char* const kHeading = "level\tpage_num\tblock_num\tpar_num\tline_num\tword_num\tleft\ttop\twidth\theight\tconf\ttext";

// A program standing in for tesseract: it lists `languages` and then runs `body` (a shell script).
std::filesystem::path standInProgram(const TempDir& dir, const std::string& languages, const std::string& body)
{
    const std::filesystem::path path = dir.file("ocr-stand-in");
    // The shell's printf takes the languages as its format inside single quotes: a backslash with
    // n becomes a line end, but a quote or percent sign would upset the script. The stream is a
    // temporary, so the file is written and closed before anything runs it.
    std::ofstream(path) << "#!/bin/sh\nif [ \"$1\" = --list-langs ]; then printf '" << languages
                        << "'; exit 0; fi\n" << body << "\n";
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    return path;
}

QString qPath(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

} // namespace

TEST(TesseractWordsTable, KeepsTheWordsAndLeavesOutEverythingOdd)
{
    struct Row {
        const char* line;
        bool kept;
    };
    const Row rows[] = {
        {"5\t1\t1\t1\t1\t1\t120\t45\t80\t22\t96.512\tName", true},
        {"5\t1\t1\t1\t1\t2\t220\t45\t95\t28\t91\tStraße\r", true},     // CR LF line ends
        {"5\t1\t1\t1\t1\t3\t0\t0\t10\t10\t0\tx", true},                // confidence 0 still counts
        {"5\t1\t1\t1\t1\t4\t10\t10\t10\t10\t55\t  Betrag  ", true},   // blanks around the text
        {"4\t1\t1\t1\t1\t0\t120\t45\t195\t28\t-1\t", false},          // a line, not a word
        {"5\t1\t1\t1\t1\t5\t120\t45\t80\t22\t-1\tNichts", false},      // no confidence
        {"5\t1\t1\t1\t1\t6\t120\t45\t80\t22\t90\t   ", false},         // blank text
        {"5\t1\t1\t1\t1\t7\t120\t45\t80", false},                      // cut off
        {"5\t1\t1\t1\t1\t8\t12x\t45\t80\t22\t90\tZahl", false},        // a number that does not read
        {"5\t1\t1\t1\t1\t9\t120\t45\t0\t22\t90\tLeer", false},         // no width
        {"5\t1\t1\t1\t1\t9\t-3\t45\t10\t22\t90\tLinks", false},        // left of the picture
        {"5\t1\t1\t1\t1\t9\t2147483000\t45\t1000\t22\t90\tWeit", false},  // beyond the coordinates
        {"5\t1\t1\t1\t1\t9\t1\t1\t1\t1\tnan\tKaputt", false},
        {"", false},
        {"Warning: Invalid resolution 0 dpi. Using 70 instead.", false},
    };
    std::string table = std::string(kHeading) + "\n";
    std::size_t kept = 0;
    for (const Row& row : rows) {
        table += std::string(row.line) + "\n";
        // Counted from the rows, so a new row needs no second number. The checks by index below
        // still expect the four kept rows to come first.
        kept += row.kept ? 1 : 0;
    }
    const std::vector<RecognizedWord> words = parseTesseractWords(table);
    ASSERT_EQ(words.size(), kept);
    EXPECT_EQ(words[0].text, "Name");
    // Width and height become right and bottom edges: 120 + 80 = 200 and 45 + 22 = 67. The row
    // marked as beyond the coordinates would need 2147483000 + 1000, more than a 32-bit int holds.
    EXPECT_EQ(words[0].box, (Rect{120, 45, 200, 67}));
    EXPECT_EQ(words[1].text, "Straße");
    EXPECT_EQ(words[1].box, (Rect{220, 45, 315, 73}));
    EXPECT_EQ(words[2].box, (Rect{0, 0, 10, 10}));
    EXPECT_EQ(words[3].text, "Betrag");
}

TEST(TesseractWordsTable, RepairsBrokenTextAndReadsTheLastRowWithoutLineEnd)
{
    // The byte DF alone is not valid UTF-8, so U+FFFD (EF BF BD) is expected in its place. The
    // literal is split before the e because e is a hex digit and would otherwise be read as part
    // of the escape.
    const std::vector<RecognizedWord> words =
        parseTesseractWords(std::string(kHeading) + "\n5\t1\t1\t1\t1\t1\t1\t2\t3\t4\t80\tStra\xDF" "e");
    ASSERT_EQ(words.size(), 1u);
    EXPECT_EQ(words[0].text, "Stra\xEF\xBF\xBD" "e");
    EXPECT_EQ(words[0].box, (Rect{1, 2, 4, 6}));
    EXPECT_TRUE(parseTesseractWords("").empty());
    EXPECT_TRUE(parseTesseractWords("\n\n\t\t\t\n").empty());
}

TEST(TesseractRecognition, WithoutTheProgramNothingIsRead)
{
    TempDir dir;
    // One grey byte per pixel, 100 by 50, all white. The 11.8 dots per millimetre used with it are
    // about 300 dpi.
    const std::vector<uint8_t> white(100 * 50, 255);
    TesseractRecognition missing(QStringLiteral("feldwerk-no-such-ocr-program"));
    EXPECT_FALSE(missing.available());
    EXPECT_TRUE(missing.recognizeWords(white.data(), 100, 50, 11.8, nullptr).empty());
    TesseractRecognition notAProgram(qPath(dir.path()));
    EXPECT_FALSE(notAProgram.available());
}

TEST(TesseractRecognition, AProgramThatHangsFailsOrSpeaksNonsenseGivesNoWords)
{
    struct Case {
        const char* name;
        const char* languages;
        const char* body;
        bool available;
    };
    // Whether the program counts as available depends on "deu" in its language list, not on how it
    // behaves later. "hangs" uses exec so that the sleep takes the place of the shell and no child
    // is left when the process is ended. "fails" prints a perfectly good row before exit 3, so the
    // words of a failed run must be thrown away. "nonsense" ends normally, with binary data and an
    // unfinished row.
    const Case cases[] = {
        {"without German", "List of available languages (2):\\neng\\nosd\\n", "exit 0", false},
        {"hangs", "deu\\n", "exec sleep 30", true},
        {"fails", "deu\\n", "printf '5\\t1\\t1\\t1\\t1\\t1\\t1\\t2\\t3\\t4\\t80\\tHalb\\n'; exit 3", true},
        {"nonsense", "deu\\n", "head -c 3000 /proc/self/exe 2>/dev/null; printf '\\t\\t\\n5\\t\\t\\t'", true},
    };
    const std::vector<uint8_t> white(100 * 50, 255);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        TesseractRecognition stand(qPath(standInProgram(dir, c.languages, c.body)), 500);
        EXPECT_EQ(stand.available(), c.available);
        EXPECT_TRUE(stand.recognizeWords(white.data(), 100, 50, 11.8, nullptr).empty());
    }
}

TEST(TesseractRecognition, HandsThePictureAndItsResolutionToTheProgram)
{
    TempDir dir;
    // The stand-in answers with the arguments it got, one per word row.
    const std::string body =
        "n=0; for a in \"$@\"; do n=$((n+1)); printf '5\\t1\\t1\\t1\\t1\\t%s\\t1\\t1\\t5\\t5\\t90\\t%s\\n' $n \"$a\"; done;"
        " test -s \"$1\" || exit 4";
    TesseractRecognition stand(qPath(standInProgram(dir, "deu\\n", body)));
    const std::vector<uint8_t> white(100 * 50, 255);
    // 300 / 25.4 is about 11.811 dots per millimetre; the program must get it back as the whole
    // number "300".
    const std::vector<RecognizedWord> words = stand.recognizeWords(white.data(), 100, 50, 300 / 25.4, nullptr);
    // The path of the picture and the eight arguments listed below.
    ASSERT_EQ(words.size(), 9u);
    EXPECT_TRUE(words[0].text.ends_with(".png"));
    EXPECT_FALSE(std::filesystem::exists(words[0].text));  // the temporary folder is gone
    const std::vector<std::string> rest = {"stdout", "-l", "deu", "--dpi", "300", "--psm", "11", "tsv"};
    for (std::size_t i = 0; i < rest.size(); ++i)
        EXPECT_EQ(words[i + 1].text, rest[i]);
}

TEST(TesseractRecognition, ReadsGermanWordsWithTheirBoxes)
{
    TesseractRecognition tesseract;
    if (!tesseract.available())
        GTEST_SKIP() << "tesseract with German data (tesseract-ocr-deu) is not installed";
    constexpr int kDpi = 300;
    // QImage pads each line to a multiple of four bytes. 1400 is one already, so the lines follow
    // each other without gaps, as a buffer passed without a line length needs; the check on
    // bytesPerLine below holds on to this.
    QImage page(1400, 500, QImage::Format_Grayscale8);
    page.fill(255);
    // 300 / 0.0254 gives 11811 dots per metre. The resolution decides the size of the letters: 12
    // points at 300 dpi are 50 pixels.
    page.setDotsPerMeterX(static_cast<int>(kDpi / 0.0254));
    page.setDotsPerMeterY(static_cast<int>(kDpi / 0.0254));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(12);
    struct Drawn {
        QString text;
        QPoint baseline;
        QRect box;
    };
    std::vector<Drawn> drawn = {{QStringLiteral("Name"), {100, 120}, {}},
                                {QStringLiteral("Straße"), {600, 120}, {}},
                                {QStringLiteral("Betrag"), {100, 360}, {}}};
    {
        // The block ends the painter before the pixels are read.
        QPainter painter(&page);
        painter.setFont(font);
        painter.setPen(Qt::black);
        // Measured with the painter's font on the page itself, so the boxes use the page's
        // resolution and not the screen's.
        const QFontMetrics metrics(painter.font(), &page);
        for (Drawn& d : drawn) {
            painter.drawText(d.baseline, d.text);
            // The tight box is relative to the start of the baseline, so it is moved to where the
            // word was drawn.
            d.box = metrics.tightBoundingRect(d.text).translated(d.baseline);
        }
    }
    const std::vector<RecognizedWord> words = tesseract.recognizeWords(
        page.constBits(), page.width(), page.height(), kDpi / 25.4, nullptr);
    ASSERT_EQ(page.bytesPerLine(), page.width());
    for (const Drawn& d : drawn) {
        SCOPED_TRACE(d.text.toStdString());
        const auto found = std::find_if(words.begin(), words.end(),
                                        [&](const RecognizedWord& w) { return w.text == d.text.toStdString(); });
        // Has to stop the test here, since found is dereferenced below.
        ASSERT_NE(found, words.end());
        // Within a few pixels of what was drawn (a tenth of a millimetre is about one pixel).
        EXPECT_NEAR(found->box.left, d.box.left(), 4);
        // QRect::right() is the last pixel inside, left + width - 1, while the word's box ends one
        // past it; hence the + 1 here and at the bottom.
        EXPECT_NEAR(found->box.right, d.box.right() + 1, 4);
        EXPECT_NEAR(found->box.top, d.box.top(), 4);
        EXPECT_NEAR(found->box.bottom, d.box.bottom() + 1, 4);
    }
}
