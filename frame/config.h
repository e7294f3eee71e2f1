// Reading the settings, format, keys and room-name files.
#pragma once

#include <functional>
#include <string>

namespace qv {

// Gives every program-wide value its built-in value, then reads the settings
// file, picks the working copy's name, and reads the format, keys and
// room-name files. 0: settings and format file read; 1: configuration failure.
int readconfig();
// Names the working copy by the first free temp0000.tmp .. temp9999.tmp of the
// program folder (tempnamefree 0 when every one is taken).
void choosealternativetempfile();

// The line grammar shared by the four files: calls line(K, V, N) for every
// finished line that holds "=". When block is given, it is asked after each
// finished line whether the rest of the file starts a block of letters; it then
// gets every following byte until it returns false.
struct LineReader {
    std::function<void(const std::string& key, const std::string& value, long long number)> line;
    std::function<bool(const std::string& key, const std::string& value)> startsblock;
    std::function<bool(unsigned char byte)> blockbyte;  // false: the block has ended
};
void readlines(const std::string& bytes, const LineReader& reader);

// The number a value text gives: decimal or "0x" hexadecimal, 0 when unreadable.
// It is never wrapped: a number too wide for 32 bits comes back as it is (held
// at +-2^40 when wider still), so range checks refuse it.
long long parsenumber(const std::string& text);
// Whether a text is one or more hexadecimal digits and nothing else.
bool plainhex(const std::string& text);
std::string trimmed(const std::string& s);
// "\" counts as "/" in file names read from the settings and format files.
std::string localname(const std::string& name);

}  // namespace qv
