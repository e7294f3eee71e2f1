// Open handles on the working copy for the readers and writers that walk a
// run of records byte by byte: a read handle that knows its position and the
// end of the file, and a write handle that never truncates the file and drops
// every byte at or past its end, as the other working-copy writers do.
#pragma once

#include <string>

#include "frame/workingcopy.h"

namespace qv {

class RomReader {
public:
    // Opens the working copy for reading; ok() tells whether it opened.
    RomReader();
    bool ok() const { return file_ != nullptr; }
    long size() const { return size_; }
    // The offset of the next byte read.
    long pos() const { return pos_; }
    void seek(long offset) { pos_ = offset; }
    // True once the position lies at or past the end of the file (or before
    // its start), so the next get() gives nothing.
    bool eof() const { return pos_ < 0 || pos_ >= size_; }
    // The byte at the position, and the position moves on; false (byte left
    // alone, position unchanged) when there is no byte there.
    bool get(int& byte);
    // The byte at offset without moving; -1 outside the file.
    int peek(long offset) const;

private:
    RomFile file_;
    std::string bytes_;   // the whole file, read once at the opening
    long size_ = 0;
    long pos_ = 0;
};

class RomWriter {
public:
    // Opens the working copy for update ("r+b": never truncated).
    RomWriter();
    bool ok() const { return file_ != nullptr; }
    long size() const { return size_; }
    long pos() const { return pos_; }
    void seek(long offset) { pos_ = offset; }
    // Writes the low 8 bits of byte at the position and moves on; a byte at or
    // past the end of the file (or before its start) is dropped and counted.
    void put(int byte);
    // Bytes dropped so far, and whether a write to the file failed.
    long dropped() const { return dropped_; }
    bool failed() const { return failed_; }
    // Flushes and closes; true when every byte put was written. The image
    // counts as edited once anything was put.
    bool close();
    ~RomWriter();

private:
    RomFile file_;
    long size_ = 0;
    long pos_ = 0;
    long filepos_ = -1;   // where the file's own position stands, -1 unknown
    long dropped_ = 0;
    bool failed_ = false;
    bool wrote_ = false;
};

}  // namespace qv
