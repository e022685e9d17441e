// Outputs and inputs of feldwerk-batch that are not regular files, as a script might name them: a
// named pipe, a link, a device, a socket, a folder. An output is written where it is and keeps its
// kind (a link stays a link); an input that is not a regular file is refused at once.

#include "batch/BatchRun.h"
#include "raster/ImageFiles.h"
#include "raster/ImageLibrary.h"
#include "support/ScratchNodes.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <future>
#include <iterator>
#include <optional>

namespace fs = std::filesystem;

namespace {

// A valid form for the calls that need one, so that a failure comes from the other argument.
const std::string kExample = FELDWERK_SOURCE_DIR "/examples/Ueberweisung.frm";

// For regular files: opening a pipe this way would wait until something writes to it. The pipes
// below are read through FifoReader instead.
std::string contents(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every command that writes a file, with its output as the last argument.
struct Writer {
    // The subcommand, which comes first in the argument list.
    const char* command;
    // The inputs in the order the command takes them, without the output.
    std::vector<std::string> inputs;
    // With its dot, as it is put directly behind a name.
    const char* extension;
};

// Prepares the inputs in a folder of its own and lists the writing commands, so that the tests can
// run the same checks over them. Google Test builds a new object for each test, so names such as
// "rohr.frm" do not collide between tests.
class BatchOutputs : public ::testing::Test {
protected:
    BatchOutputs()
    {
        std::ofstream(dir.file("daten.csv")) << "\"eins\",\"zwei\"\r\n";
        Bitmap picture = makeBitmap(31, 17, 4, nullptr, 0);
        // The picture is 31 by 17 pixels, so (30, 16) is its last pixel. Setting it makes the
        // picture not uniform, right at its end.
        setPixel(picture, 30, 16, 9);
        saveImageFile(picture, dir.file("bild.bmp").string(), 3, nullptr);
        writers = {
            {"resave", {kExample}, ".frm"},
            {"export-csv", {kExample}, ".csv"},
            {"import-csv", {kExample, dir.file("daten.csv").string()}, ".frm"},
            {"convert", {dir.file("bild.bmp").string()}, ".png"},
            {"convert", {dir.file("bild.bmp").string()}, ".tif"},   // a format that seeks while it writes
        };
    }

    // Puts the argument list together as command, inputs, output. For import-csv that is the
    // command, the example form, the table and then the target.
    PeerRun run(const Writer& w, const fs::path& out)
    {
        std::vector<std::string> args{w.command};
        args.insert(args.end(), w.inputs.begin(), w.inputs.end());
        args.push_back(out.string());
        return batch(args);
    }

    // What the command writes into a regular file.
    std::string expected(const Writer& w)
    {
        // The reference comes from the same program and not from a stored file, so the comparisons
        // hold as long as two runs over the same input write the same bytes.
        const fs::path plain = dir.file(std::string("regulaer") + w.extension);
        const PeerRun r = run(w, plain);
        EXPECT_EQ(r.exitCode, 0) << r.errors;
        std::string bytes = contents(plain);
        // Two writers share the extension .frm and two share "convert"; removing the file lets
        // each one start without an earlier result in its way.
        fs::remove(plain);
        return bytes;
    }

    TempDir dir;
    std::vector<Writer> writers;
};

TEST_F(BatchOutputs, ANamedPipeGetsTheBytesAndStaysAPipe)
{
    for (const Writer& w : writers) {
        SCOPED_TRACE(std::string(w.command) + " " + w.extension);
        const std::string want = expected(w);
        // An empty reference would equal an empty result, and the comparison would then prove
        // nothing.
        ASSERT_FALSE(want.empty());
        const fs::path fifo = dir.file(std::string("rohr") + w.extension);
        ASSERT_TRUE(makeFifo(fifo));
        // The reader is set up before the command starts, because opening a named pipe for writing
        // normally waits until something opens it for reading.
        FifoReader reader(fifo);
        const PeerRun r = run(w, fifo);
        EXPECT_EQ(r.exitCode, 0) << r.errors;
        const std::string got = reader.finish();
        // The sizes are compared on their own to give readable numbers on failure; the bytes go
        // into a plain true or false so that binary data is not printed.
        EXPECT_EQ(got.size(), want.size());
        EXPECT_TRUE(got == want);
        EXPECT_TRUE(fs::is_fifo(fifo));
        // Needed within the loop, as resave and import-csv would make a pipe of the same name.
        fs::remove(fifo);
    }
}

TEST_F(BatchOutputs, ALinkStaysALinkWhereverItPoints)
{
    for (const Writer& w : writers) {
        SCOPED_TRACE(std::string(w.command) + " " + w.extension);
        const std::string want = expected(w);
        const fs::path file = dir.file(std::string("ziel") + w.extension);
        // Old contents that have to be gone afterwards: the file behind the link must hold exactly
        // the reference bytes.
        std::ofstream(file) << "alt";
        const fs::path fifo = dir.file(std::string("rohr") + w.extension);
        ASSERT_TRUE(makeFifo(fifo));
        const fs::path toFile = dir.file(std::string("zur-datei") + w.extension);
        const fs::path toFifo = dir.file(std::string("zum-rohr") + w.extension);
        // The links hold bare file names. These are looked up from the link's own folder, so the
        // working directory of the command does not matter.
        fs::create_symlink(file.filename(), toFile);
        fs::create_symlink(fifo.filename(), toFifo);

        const PeerRun viaFile = run(w, toFile);
        EXPECT_EQ(viaFile.exitCode, 0) << viaFile.errors;
        EXPECT_TRUE(fs::is_symlink(toFile));
        // The stored target is compared as well, since a link that was removed and made again with
        // another path would still be a link.
        EXPECT_EQ(fs::read_symlink(toFile), file.filename());
        EXPECT_TRUE(contents(file) == want);

        FifoReader reader(fifo);
        const PeerRun viaFifo = run(w, toFifo);
        EXPECT_EQ(viaFifo.exitCode, 0) << viaFifo.errors;
        EXPECT_TRUE(reader.finish() == want);
        EXPECT_TRUE(fs::is_symlink(toFifo));
        EXPECT_TRUE(fs::is_fifo(fifo));
        for (const fs::path& p : {file, fifo, toFile, toFifo})
            fs::remove(p);
    }
}

TEST_F(BatchOutputs, ADeviceStaysADevice)
{
    // A device node inside the test's folder and not the system's own: if the command replaced it
    // by a file, nothing outside the folder would change.
    const fs::path device = dir.file("null");
    if (!makeNullDevice(device))
        GTEST_SKIP() << "no device nodes here (not root, or a file system without devices)";
    for (const Writer& w : writers) {
        SCOPED_TRACE(std::string(w.command) + " " + w.extension);
        // The output's extension names the picture format; the device is reached through a link.
        const fs::path link = dir.file(std::string("geraet") + w.extension);
        fs::create_symlink("null", link);
        const PeerRun r = run(w, link);
        EXPECT_EQ(r.exitCode, 0) << r.errors;
        EXPECT_TRUE(fs::is_character_file(device));
        fs::remove(link);
    }
    // Without a link the name has no extension; resave must write to it all the same.
    const PeerRun direct = batch({"resave", kExample, device.string()});
    EXPECT_EQ(direct.exitCode, 0) << direct.errors;
    EXPECT_TRUE(fs::is_character_file(device));
}

TEST_F(BatchOutputs, AFolderOrASocketIsRefusedAndStays)
{
    // Both names end in .frm, so the refusal cannot come from the extension.
    fs::create_directory(dir.file("ordner.frm"));
    ASSERT_TRUE(makeSocket(dir.file("sockel.frm")));
    for (const char* name : {"ordner.frm", "sockel.frm"}) {
        expectBatchFailure({"resave", kExample, dir.file(name).string()});
        expectBatchFailure({"import-csv", kExample, dir.file("daten.csv").string(), dir.file(name).string()});
    }
    EXPECT_TRUE(fs::is_directory(dir.file("ordner.frm")));
    EXPECT_TRUE(fs::is_socket(dir.file("sockel.frm")));
}

// An input that is a named pipe nobody writes to, a folder or a socket: status 1 with a message at
// once, never a wait for a writer.
TEST(BatchInputs, ANameThatIsNoRegularFileIsRefusedAtOnce)
{
    TempDir dir;
    ASSERT_TRUE(makeFifo(dir.file("rohr")));
    ASSERT_TRUE(makeSocket(dir.file("sockel")));
    fs::create_directory(dir.file("ordner"));
    fs::create_symlink("rohr", dir.file("zum-rohr"));
    // A common start for the output names; each call adds the extension that fits its command.
    const std::string out = dir.file("aus").string();
    for (const char* name : {"rohr", "sockel", "ordner", "zum-rohr"}) {
        SCOPED_TRACE(name);
        const std::string in = dir.file(name).string();
        // The odd name stands in the place of the main input, except for import-csv, where the
        // form is valid and the table is the odd one.
        const std::vector<std::vector<std::string>> calls = {
            {"info", in},
            {"resave", in, out + ".frm"},
            {"export-csv", in, out + ".csv"},
            {"import-csv", kExample, in, out + ".frm"},
            {"convert", in, out + ".png"},
        };
        for (const auto& args : calls) {
            SCOPED_TRACE(args[0]);
            std::optional<PeerRun> run;
            // The call runs inside the helper and leaves its result in the optional, which stays
            // empty if the function is not run to its end.
            EXPECT_TRUE(returnsWithoutAWriter(dir.file(name), [&] { run = batch(args); })) << "waited for a writer";
            // Stops before the optional is read without a value.
            ASSERT_TRUE(run);
            EXPECT_EQ(run->exitCode, 1);
            EXPECT_EQ(std::count(run->errors.begin(), run->errors.end(), '\n'), 1) << run->errors;
            // The wording is checked for the commands that read the odd name as their main input.
            // For import-csv the status and the single line are what counts.
            if (args[0] != "import-csv") {
                EXPECT_NE(run->errors.find("keine gewöhnliche Datei"), std::string::npos) << run->errors;
            }
        }
    }
    // No refused call may have created its output, not even an empty one.
    EXPECT_FALSE(fs::exists(out + ".frm"));
    EXPECT_FALSE(fs::exists(out + ".csv"));
    EXPECT_FALSE(fs::exists(out + ".png"));
}

} // namespace
