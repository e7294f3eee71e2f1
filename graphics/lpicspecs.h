// The editor of the large-picture size table, and the table as it edits it.
#pragma once

#include <array>
#include <string>

namespace qv {

// The table as the editor shows it: addresses in the bank window 0x4000-0x7FFF,
// and a picture count (#) per class that is not stored.
struct LpicSpecs {
    std::array<int, 5> w{}, h{}, addr{}, top{}, size{}, count{};
    std::array<int, 9> pos{};
};

// Reads the table at lspecpos; each count is its Auto value.
LpicSpecs readlpicspecs();
// The Auto values of class c: the address right after class c - 1 (0x4000 for
// class 0), W x H, and the pictures that fit up to the next class's address
// (for class 4 up to cnamepos as a bank address in the bank of lpicpos; 0
// with Size 0).
int autoaddr(const LpicSpecs& s, int c);
int autosize(const LpicSpecs& s, int c);
int autocount(const LpicSpecs& s, int c);
// The 56 bytes the table is saved as (bytes 39-55 zero).
std::string lpicspecbytes(const LpicSpecs& s);

// The size-table editor. 0 saved, 1 left without saving.
int editlpicspecs();

}  // namespace qv
