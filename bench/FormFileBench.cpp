// Reading and writing a form file that holds an A4 scan at 600 dpi in 24 bits (4960 × 7016 pixels,
// about 100 MB), against the least any program must do: read the file into a fresh buffer and
// write it out again.

#include "document/FormFile.h"
#include "raster/PixelBuffer.h"
#include "raster/ImageLibrary.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A folder with the A4 form file, made once for all benchmarks.
struct A4Form {
    // Builds the form file in a new folder: a patterned picture and twelve named fields. Any
    // failure aborts, because the benchmarks below all depend on this file.
    A4Form()
    {
        std::string tmpl = (fs::temp_directory_path() / "feldwerk-bench-XXXXXX").string();
        // mkdtemp replaces the six X in the string itself, so the folder name may be taken from
        // tmpl only after the call.
        if (!mkdtemp(tmpl.data()))
            std::abort();
        folder = tmpl;
        file = folder / "a4-600dpi.frm";
        copy = folder / "kopie.frm";
        FormDocument doc;
        doc.image = makeBitmap(4960, 7016, 24, nullptr, 0);
        // Each byte depends on its row and position, for example 1 ^ (2 * 3) = 7 in row 1 at byte
        // 2, so the picture is not one even colour. The loop runs over the stride and so fills any
        // padding too.
        for (int32_t r = 0; r < bitmapHeight(doc.image); ++r)
            for (int32_t i = 0; i < doc.image.stride; ++i)
                doc.image.row(r)[i] = static_cast<uint8_t>(r ^ (i * 3));
        for (int i = 0; i < 12; ++i) {
            doc.appendField();
            // Fields are numbered from 1 here, so fieldCount() is the number of the one just
            // added. The names run from "Feld 0" to "Feld 11".
            doc.field(doc.fieldCount()).name = "Feld " + std::to_string(i);
        }
        if (writeFormFile(doc, file, nullptr) != FormFileStatus::Ok)
            std::abort();
    }
    // The only object is the static one in a4(), so the folder goes away when the program ends
    // normally.
    ~A4Form() { fs::remove_all(folder); }

    fs::path folder, file, copy;
};

A4Form& a4()
{
    static A4Form form;
    return form;
}

void BM_FormFile_Open(benchmark::State& state)
{
    for (auto _ : state) {
        FormReadResult result = readFormFile(a4().file, false, nullptr);
        if (!result)
            state.SkipWithError("read failed");
        benchmark::DoNotOptimize(result.form->image.pixelData);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(fs::file_size(a4().file)));
}

// The form is read once before the loop, so only writing is timed. Every pass writes to the copy
// and leaves the source file as it was for the other benchmarks.
void BM_FormFile_Save(benchmark::State& state)
{
    FormDocument doc;
    adoptForm(doc, std::move(*readFormFile(a4().file, false, nullptr).form));
    for (auto _ : state) {
        if (writeFormFile(doc, a4().copy, nullptr) != FormFileStatus::Ok)
            state.SkipWithError("write failed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(fs::file_size(a4().file)));
}

// The document is new in each pass, so releasing its picture is part of the time as well.
void BM_FormFile_OpenAndSave(benchmark::State& state)
{
    for (auto _ : state) {
        FormDocument doc;
        adoptForm(doc, std::move(*readFormFile(a4().file, false, nullptr).form));
        if (writeFormFile(doc, a4().copy, nullptr) != FormFileStatus::Ok)
            state.SkipWithError("write failed");
    }
}

// The baseline: the whole file into a fresh buffer with one read, and out again with one write.
// The buffer comes from the heap, or (the harder baseline) from the allocation the images use,
// whose first touch is cheaper.
struct Buffer {
    // Only one of the two members holds the data; get() takes the heap block if there is one and
    // the pixel buffer otherwise.
    std::unique_ptr<uint8_t[]> heap;
    PixelBuffer pixels;
    uint8_t* get() { return heap ? heap.get() : pixels.data(); }
};

// Reads the form file whole and reports its length through size, which baselineWrite needs because
// Buffer does not offer it.
Buffer baselineRead(std::size_t& size, bool pixelBuffer = false)
{
    const int fd = ::open(a4().file.c_str(), O_RDONLY);
    struct stat st {};
    ::fstat(fd, &st);
    size = static_cast<std::size_t>(st.st_size);
    Buffer buffer;
    if (pixelBuffer)
        buffer.pixels = PixelBuffer(size);
    else
        buffer.heap.reset(new uint8_t[size]);
    std::size_t done = 0;
    // One read may deliver less than asked for, so the loop goes on from where it stopped. A
    // result of 0 means the file ended before the size fstat gave, and aborts like an error.
    while (done < size) {
        const ssize_t got = ::read(fd, buffer.get() + done, size - done);
        if (got <= 0)
            std::abort();
        done += static_cast<std::size_t>(got);
    }
    ::close(fd);
    return buffer;
}

void baselineWrite(const uint8_t* data, std::size_t size)
{
    // O_TRUNC empties the copy left by the pass before, so each pass writes the full length again.
    const int fd = ::open(a4().copy.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::size_t done = 0;
    // write may also take only part of the data; the rest follows from the new offset.
    while (done < size) {
        const ssize_t put = ::write(fd, data + done, size - done);
        if (put <= 0)
            std::abort();
        done += static_cast<std::size_t>(put);
    }
    ::close(fd);
}

void BM_Baseline_Read(benchmark::State& state)
{
    for (auto _ : state) {
        std::size_t size = 0;
        auto buffer = baselineRead(size, state.range(0) != 0);
        benchmark::DoNotOptimize(buffer.get());
    }
}

// The buffer is filled before the loop and reused, so the time holds writing alone.
void BM_Baseline_Write(benchmark::State& state)
{
    std::size_t size = 0;
    auto buffer = baselineRead(size);
    for (auto _ : state)
        baselineWrite(buffer.get(), size);
}

void BM_Baseline_ReadAndWrite(benchmark::State& state)
{
    for (auto _ : state) {
        std::size_t size = 0;
        auto buffer = baselineRead(size, state.range(0) != 0);
        baselineWrite(buffer.get(), size);
    }
}

} // namespace

BENCHMARK(BM_FormFile_Open)->Unit(benchmark::kMillisecond)->UseRealTime();
// Argument 0 reads into heap memory, 1 into a PixelBuffer.
BENCHMARK(BM_Baseline_Read)->ArgName("pixelbuffer")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FormFile_Save)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Baseline_Write)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FormFile_OpenAndSave)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Baseline_ReadAndWrite)->ArgName("pixelbuffer")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
