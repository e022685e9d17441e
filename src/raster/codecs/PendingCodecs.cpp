/*
 * Turns away each GIF, PCX, TGA and ILBM call with CodecStatus::Unsupported; the parameters are
 * unnamed and go unused, so the source keeps its position, nothing reaches the sink, and the
 * caller gets an ordinary failed result to handle.
 */
#include "raster/codecs/Codecs.h"
DecodeResult readGif(ByteSource&, ProgressSink*) { return decodeFailure(CodecStatus::Unsupported); }
EncodeResult writeGif(const dib&, ByteSink&, ProgressSink*) { return encodeFailure(CodecStatus::Unsupported); }
DecodeResult readPcx(ByteSource&, ProgressSink*) { return decodeFailure(CodecStatus::Unsupported); }
EncodeResult writePcx(const dib&, ByteSink&, ProgressSink*) { return encodeFailure(CodecStatus::Unsupported); }
DecodeResult readTga(ByteSource&, ProgressSink*) { return decodeFailure(CodecStatus::Unsupported); }
EncodeResult writeTga(const dib&, ByteSink&, ProgressSink*) { return encodeFailure(CodecStatus::Unsupported); }
DecodeResult readIlbm(ByteSource&, ProgressSink*) { return decodeFailure(CodecStatus::Unsupported); }
EncodeResult writeIlbm(const dib&, ByteSink&, ProgressSink*) { return encodeFailure(CodecStatus::Unsupported); }
