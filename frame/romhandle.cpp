/*
 * Gives sequential access to the working copy: the reader serves bytes from memory, while the
 * writer goes through the open file. Both keep their own position, which seek sets without
 * checking; the range is tested when a byte is read or put.
 */
#include "frame/romhandle.h"

#include <cstdio>

#include "frame/values.h"

namespace qv {

namespace {
long filelength(std::FILE* f) {
    if (std::fseek(f, 0, SEEK_END) != 0) return 0;
    long n = std::ftell(f);
    return n < 0 ? 0 : n;
}
}  // namespace

RomReader::RomReader() : file_(openrom("rb")) {
    if (!file_) return;
    size_ = filelength(file_.get());
    // The records walked here are small and many; one read of the file keeps
    // every get() a memory access.
    bytes_.assign(size_t(size_), '\0');
    if (std::fseek(file_.get(), 0, SEEK_SET) != 0 ||
        std::fread(bytes_.data(), 1, bytes_.size(), file_.get()) != bytes_.size()) {
        // A short read leaves the reader not ok and empty, never holding part of an image.
        file_.reset();
        bytes_.clear();
        size_ = 0;
    }
}

bool RomReader::get(int& byte) {
    if (!file_ || eof()) return false;
    byte = static_cast<unsigned char>(bytes_[size_t(pos_)]);
    ++pos_;
    return true;
}

int RomReader::peek(long offset) const {
    if (!file_ || offset < 0 || offset >= size_) return -1;
    return static_cast<unsigned char>(bytes_[size_t(offset)]);
}

RomWriter::RomWriter() : file_(openrom("r+b")) {
    if (file_) size_ = filelength(file_.get());
}

void RomWriter::put(int byte) {
    if (!file_) {
        ++dropped_;
        ++pos_;
        return;
    }
    // This comes before the range check, so even a dropped byte marks the image as edited.
    if (!wrote_) {
        wrote_ = true;
        g.editedflag = 1;
        g.checksumgood = 0;
    }
    if (pos_ < 0 || pos_ >= size_) {
        ++dropped_;
        ++pos_;
        return;
    }
    // Consecutive bytes need no seek; filepos_ starts at -1, so the first write inside the file
    // seeks.
    if (filepos_ != pos_) {
        if (std::fseek(file_.get(), pos_, SEEK_SET) != 0) failed_ = true;
        filepos_ = pos_;
    }
    if (std::fputc(byte & 0xFF, file_.get()) == EOF) failed_ = true;
    ++pos_;
    ++filepos_;
}

bool RomWriter::close() {
    if (!file_) return false;
    // fclose stands first so that the file is closed even after an earlier failure.
    bool good = std::fclose(file_.release()) == 0 && !failed_;
    failed_ = !good;
    return good && dropped_ == 0;
}

RomWriter::~RomWriter() {
    if (file_) close();
}

}  // namespace qv
