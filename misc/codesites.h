// Settings held as operands inside the game's own code. A site is a file
// offset given by a format key plus a fixed distance; its pattern is a short
// run of bytes there: opcodes that must match, operand places and bytes that
// are not looked at. A key of 0, or a run that would begin before offset 0 or
// end past the image, is not recognised and is never read or written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The bytes the code-setting screens read and write: the working copy on the
// screens, a plain array in tests and benchmarks.
class CodeBytes {
public:
    virtual ~CodeBytes() = default;
    virtual long size() const = 0;
    // length bytes from offset, which the caller keeps inside.
    virtual std::string read(long offset, int length) const = 0;
    virtual void writebyte(long offset, int value) = 0;
    virtual void writestring(long offset, const std::string& bytes) = 0;
};

// The working copy: reads through readromstring, writes through writerombyte
// and putromstring (each marks the image edited). Its length is taken once.
class RomBytes : public CodeBytes {
public:
    RomBytes();
    long size() const override { return size_; }
    std::string read(long offset, int length) const override;
    void writebyte(long offset, int value) override;
    void writestring(long offset, const std::string& bytes) override;
private:
    long size_ = 0;
};

// An image held in memory.
class ArrayBytes : public CodeBytes {
public:
    std::string bytes;
    explicit ArrayBytes(std::string b = {}) : bytes(std::move(b)) {}
    long size() const override { return long(bytes.size()); }
    std::string read(long offset, int length) const override { return bytes.substr(size_t(offset), size_t(length)); }
    void writebyte(long offset, int value) override { bytes[size_t(offset)] = char(value & 0xFF); }
    void writestring(long offset, const std::string& b) override { bytes.replace(size_t(offset), b.size(), b); }
};

// A pattern byte: 0..255 must match; the others mark places.
enum : int {
    anybyte = -1,   // read, not compared ("xx")
    valuev = -2,    // the operand of value 1 ("v")
    valuew = -3,    // the operand of value 2 ("w")
};
using Pattern = std::vector<int>;

// Reads "1E v 01 xx xx CD": hex bytes, v, w and xx (or nn), blank-separated.
Pattern pattern(std::string_view text);
// A pattern byte string of fixed bytes ("CD F8 40").
std::string patternbytes(const Pattern& p);
// Whether every compared byte of the pattern matches bytes (of the same length).
bool matches(const std::string& bytes, const Pattern& p);

// Where the site key + distance begins, or -1 when the run of length bytes is
// not to be touched (key 0, before offset 0, past the end).
long sitestart(const CodeBytes& b, long key, int distance, long length);
// The bytes of the run; false (out unchanged) when the site is not to be touched.
bool readsite(const CodeBytes& b, long key, int distance, long length, std::string& out);

// An operand site: key + distance, the pattern there, and the place of the
// opcode read again before an operand is written (-1: the byte right in front
// of each operand).
struct CodeSite {
    long key = 0;
    int distance = 0;
    Pattern bytes;
    int check = -1;
};
CodeSite codesite(long key, int distance, std::string_view text, int check = -1);

// A routine address as a call operand: banked (low byte, then the high byte's
// low 6 bits with 0x40 set) for a switchable bank, plain (low, high) in bank 0.
std::string bankedoperand(long offset);
std::string plainoperand(long offset);
// The same as pattern bytes.
Pattern bankedpattern(long offset);
// An instruction: its opcode followed by its operand bytes.
std::string instruction(int opcode, const std::string& operand);

}  // namespace qv
