#pragma once
// libjpeg behind a plain interface. libjpeg's error handler leaves by longjmp; this pair of files
// is the only place that calls setjmp for it, and the functions that do hold no C++ objects that
// would need destroying. Errors come back as false plus a message.

#include <cstddef>
#include <cstdint>

class ByteSink;

enum class JpegOutput { Grey, Bgr, Cmyk };

struct JpegHeader {
    uint32_t width = 0;
    uint32_t height = 0;
    JpegOutput output = JpegOutput::Bgr;
    bool adobeInverted = false;    // CMYK stored inverted (Adobe)
    int densityUnit = 0;           // 0 none, 1 per inch, 2 per centimetre
    int xDensity = 0;
    int yDensity = 0;
};

// Where decoded scanline y (0 = top) goes, and what happens once it is there.
struct JpegRowTarget {
    uint8_t* (*rowFor)(void* context, uint32_t y);
    void (*rowDone)(void* context, uint32_t y);
    void* context;
};

struct JpegReadContext;

class JpegDecoder {
public:
    JpegDecoder(const uint8_t* data, std::size_t size);
    ~JpegDecoder();
    JpegDecoder(const JpegDecoder&) = delete;
    JpegDecoder& operator=(const JpegDecoder&) = delete;

    // Reads the header and starts decompression: grey stays grey (1 byte a pixel), colour comes as
    // B, G, R, CMYK and YCCK as C, M, Y, K. Decompression starts only with `start`, after the caller
    // has checked the size: libjpeg's working memory (the whole picture's coefficients for a
    // progressive file) is claimed there. It is capped at `maxMemory` bytes.
    bool readHeader(JpegHeader& header);
    bool start(std::size_t maxMemory);
    bool readRows(const JpegRowTarget& target);
    const char* message() const;

private:
    JpegReadContext* ctx_;
};

struct JpegWriteParams {
    uint32_t width = 0;
    uint32_t height = 0;
    bool grey = false;      // rows of 1 byte a pixel, else 3 bytes
    bool bgr = false;       // colour rows are B, G, R (else R, G, B)
    int quality = 90;
    int densityUnit = 0;
    int xDensity = 0;
    int yDensity = 0;
};

using JpegRowSource = const uint8_t* (*)(void* context, uint32_t y);

bool jpegWriteImage(ByteSink& out, const JpegWriteParams& params, JpegRowSource source, void* context, char* message,
                    std::size_t messageSize);
