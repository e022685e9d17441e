/*
 * Turns a grey picture into words with boxes by running an external program on it and reading the
 * table it prints. recognizeWords first asks available(), which finds the executable and checks
 * its languages once, then writes the picture to a temporary PNG for the program. Both run their
 * process through finishedInTime, which keeps the time limit. The printed table goes to
 * parseTesseractWords, which cuts it into rows and lets wordOfRow keep or drop them. Failures give
 * an empty list, so a caller cannot tell them from a picture without words.
 */
#include "platform/TesseractRecognition.h"

#include "text/Utf8.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <new>

namespace {

// How long asking for the languages may take.
constexpr int kListLanguagesLimitMs = 10000;
// The time in which the progress creeps two thirds of the way while the program reads.
constexpr double kTypicalReadingMs = 4000.0;
// The columns of the table: level, page, block, paragraph, line, word, left, top, width, height,
// confidence, text.
constexpr std::size_t kColumnCount = 12;
constexpr int kWordLevel = 5;

// std::from_chars stops at the first character that does not fit, so `at == end` is what refuses
// "12px". Empty text, leading blanks and a plus sign are refused too.
bool readInteger(std::string_view s, int64_t& out)
{
    const char* end = s.data() + s.size();
    const auto [at, error] = std::from_chars(s.data(), end, out);
    return error == std::errc() && at == end;
}

// As readInteger, but from_chars also reads "inf" and "nan", which isfinite turns away.
bool readNumber(std::string_view s, double& out)
{
    const char* end = s.data() + s.size();
    const auto [at, error] = std::from_chars(s.data(), end, out);
    return error == std::errc() && at == end && std::isfinite(out);
}

std::string_view trimmed(std::string_view s)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

// One row of the table as a word, or false when it is no word to keep.
bool wordOfRow(std::string_view row, RecognizedWord& word)
{
    std::string_view columns[kColumnCount];
    std::size_t count = 0;
    // Cuts off the first eleven columns at their tabs; a row with fewer tabs is refused. The
    // twelfth column is not searched, so a tab inside the text stays part of it.
    while (count + 1 < kColumnCount) {
        const std::size_t tab = row.find('\t');
        if (tab == std::string_view::npos)
            return false;
        columns[count++] = row.substr(0, tab);
        row.remove_prefix(tab + 1);
    }
    columns[count] = row;  // the text: the rest of the row
    int64_t level = 0, left = 0, top = 0, width = 0, height = 0;
    double confidence = 0;
    // The heading row drops out here, since its first column is not a number.
    if (!readInteger(columns[0], level) || level != kWordLevel)
        return false;
    if (!readInteger(columns[6], left) || !readInteger(columns[7], top) || !readInteger(columns[8], width) ||
        !readInteger(columns[9], height) || !readNumber(columns[10], confidence))
        return false;
    constexpr int64_t kLargest = std::numeric_limits<int32_t>::max();
    if (confidence < 0 || left < 0 || top < 0 || width <= 0 || height <= 0 || left + width > kLargest ||
        top + height > kLargest)
        return false;
    const std::string_view text = trimmed(columns[11]);
    if (text.empty())
        return false;
    word.text = utf8::repaired(text);
    // The table gives sizes, the Rect takes far edges: left 100, top 40, width 50, height 20
    // become {100, 40, 150, 60}.
    word.box = Rect{static_cast<int32_t>(left), static_cast<int32_t>(top), static_cast<int32_t>(left + width),
                    static_cast<int32_t>(top + height)};
    return true;
}

// Waits for `process` to end within `limitMs`, showing the time passing on `progress`; stops it when
// it takes longer. True when it ended by itself with exit code 0.
bool finishedInTime(QProcess& process, int limitMs, ProgressSink* progress)
{
    ProgressReporter report(progress);
    QElapsedTimer clock;
    clock.start();
    // waitForFinished comes back false after 200 ms without an end, which gives the loop its beat.
    // The state is asked first because the wait is also false for a process that is not running,
    // such as one that failed to start.
    while (process.state() != QProcess::NotRunning && !process.waitForFinished(200)) {
        if (clock.elapsed() > limitMs) {
            process.kill();
            // kill() does not wait, so the process is given time to be gone before the caller
            // destroys it and its temporary folder.
            process.waitForFinished(5000);
            return false;
        }
        // After 4000 ms the share is 1 - 1/e = 0.632, shown as 63; after 8000 ms it is 86. The
        // clamp holds it at 99 however long the program takes.
        const double share = 1.0 - std::exp(-static_cast<double>(clock.elapsed()) / kTypicalReadingMs);
        report.report(std::clamp(static_cast<int>(share * 100), 1, 99));
    }
    // A process that failed to start still has NormalExit and exit code 0 as its defaults, so the
    // error has to be asked for as well.
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0 &&
           process.error() != QProcess::FailedToStart;
}

} // namespace

std::vector<RecognizedWord> parseTesseractWords(std::string_view tsv)
{
    std::vector<RecognizedWord> words;
    while (!tsv.empty()) {
        const std::size_t end = tsv.find('\n');
        // Without a line feed `end` is npos and substr takes all that is left, so a last row
        // without one is still read.
        std::string_view row = tsv.substr(0, end);
        tsv.remove_prefix(end == std::string_view::npos ? tsv.size() : end + 1);
        if (!row.empty() && row.back() == '\r')
            row.remove_suffix(1);
        RecognizedWord word;
        if (wordOfRow(row, word))
            words.push_back(std::move(word));
    }
    return words;
}

TesseractRecognition::TesseractRecognition(QString program, int timeLimitMs)
    : program_(std::move(program)), timeLimitMs_(timeLimitMs)
{
}

bool TesseractRecognition::available()
{
    if (available_)
        return *available_;
    // Set before the checks so that each early return below is kept as the answer. A program
    // installed later is not noticed by this object.
    available_ = false;
    if (program_.contains(QLatin1Char('/'))) {
        const QFileInfo file(program_);
        executable_ = file.isFile() && file.isExecutable() ? file.absoluteFilePath() : QString();
    } else {
        executable_ = QStandardPaths::findExecutable(program_);
    }
    if (executable_.isEmpty())
        return false;
    QProcess process;
    // With both channels merged, the list is found whichever one the program prints it to.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(executable_, {QStringLiteral("--list-langs")});
    if (!finishedInTime(process, kListLanguagesLimitMs, nullptr))
        return false;
    const QList<QByteArray> lines = process.readAllStandardOutput().split('\n');
    for (const QByteArray& line : lines)
        if (line.trimmed() == "deu")
            available_ = true;
    return *available_;
}

std::vector<RecognizedWord> TesseractRecognition::recognizeWords(const uint8_t* grey, int32_t width, int32_t height,
                                                                 double pixelsPerMm, ProgressSink* progress)
{
    if (!grey || width <= 0 || height <= 0 || !available())
        return {};
    try {
        ProgressReporter report(progress);
        report.reset();
        QTemporaryDir folder;
        if (!folder.isValid())
            return {};
        const QString picturePath = folder.filePath(QStringLiteral("picture.png"));
        // This QImage does not copy the pixels: `grey` must hold width * height bytes, rows
        // without padding, and stay alive until the PNG is written.
        QImage picture(grey, width, height, width, QImage::Format_Grayscale8);
        if (picture.isNull())
            return {};
        // Pixels per metre for the PNG: 11.811 per mm gives 11811. The cap of 1e5 keeps the
        // product at 100 million, within int; 0 means that no resolution is written.
        const int dotsPerMetre = pixelsPerMm > 0 ? static_cast<int>(std::lround(std::min(pixelsPerMm, 1e5) * 1000)) : 0;
        if (dotsPerMetre > 0) {
            picture.setDotsPerMeterX(dotsPerMetre);
            picture.setDotsPerMeterY(dotsPerMetre);
        }
        QImageWriter writer(picturePath, "png");
        if (!writer.write(picture))
            return {};

        // The resolution the program assumes; it guesses a wrong one from some files otherwise.
        const long dpi = std::clamp(std::lround(pixelsPerMm * 25.4), 50L, 2400L);
        QProcess process;
        // Messages of the program are dropped here, which leaves standard output to the table
        // alone.
        process.setStandardErrorFile(QProcess::nullDevice());
        process.start(executable_, {picturePath, QStringLiteral("stdout"), QStringLiteral("-l"), QStringLiteral("deu"),
                                    QStringLiteral("--dpi"), QString::number(dpi), QStringLiteral("--psm"),
                                    QStringLiteral("11"), QStringLiteral("tsv")});
        const bool done = finishedInTime(process, timeLimitMs_, progress);
        report.reset();
        if (!done)
            return {};
        const QByteArray table = process.readAllStandardOutput();
        std::vector<RecognizedWord> words = parseTesseractWords(std::string_view(table.constData(), table.size()));
        // Only what lies on the picture.
        const Rect whole{0, 0, width, height};
        // A word whose box reaches past an edge is dropped whole, not cut to fit.
        std::erase_if(words, [&](const RecognizedWord& w) { return w.box != intersection(w.box, whole); });
        return words;
    } catch (const std::bad_alloc&) {
        return {};
    }
}
