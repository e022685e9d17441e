#pragma once
// The byte streams under the form file reader and writer: a buffered input that always knows how
// many bytes are left (so every count and length can be checked before it is believed), and a
// buffered output that remembers the first failure. Both work on a file or on memory; large blocks
// (image rows) go past the buffer straight between the file and the caller's memory.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

class FormInput {
public:
    // Reads from memory; the bytes must outlive the input.
    explicit FormInput(std::span<const uint8_t> bytes);
    // Reads `size` bytes from the open file `fd` (not closed here).
    FormInput(int fd, uint64_t size);

    FormInput(const FormInput&) = delete;
    FormInput& operator=(const FormInput&) = delete;

    uint64_t remaining() const { return size_ - consumed_; }

    // False when fewer than `n` bytes are left or the file fails; the position is then undefined.
    bool read(void* dst, std::size_t n);
    bool readU8(uint8_t& v);
    bool readI32(int32_t& v);
    bool readU32(uint32_t& v);
    bool readF64(double& v);
    // The bytes up to the next zero byte, which is consumed. False when there is no zero byte within
    // `maxLength` bytes or before the end.
    bool readCString(std::string& out, std::size_t maxLength);

private:
    bool refill();

    int fd_ = -1;
    const uint8_t* buf_ = nullptr;   // memory: the whole input; file: storage_
    std::size_t pos_ = 0;            // next unread byte in buf_
    std::size_t end_ = 0;            // end of the valid bytes in buf_
    uint64_t size_ = 0;
    uint64_t consumed_ = 0;
    std::vector<uint8_t> storage_;
};

class FormOutput {
public:
    // Appends to `bytes`.
    explicit FormOutput(std::vector<uint8_t>& bytes);
    // Writes to the open file `fd` (not closed here).
    explicit FormOutput(int fd);
    ~FormOutput();

    FormOutput(const FormOutput&) = delete;
    FormOutput& operator=(const FormOutput&) = delete;

    void write(const void* src, std::size_t n);
    void writeU8(uint8_t v);
    void writeI32(int32_t v);
    void writeU32(uint32_t v);
    void writeF64(double v);
    // The text's bytes (zero characters left out) and a zero byte.
    void writeCString(const std::string& s);

    // Empties the buffer into the file; false when any write so far failed.
    bool flush();
    bool failed() const { return failed_; }
    // The errno of the first failed write, 0 if none.
    int error() const { return error_; }

private:
    void writeFile(const uint8_t* src, std::size_t n);

    std::vector<uint8_t>* memory_ = nullptr;
    int fd_ = -1;
    std::vector<uint8_t> buffer_;
    bool failed_ = false;
    int error_ = 0;
};
