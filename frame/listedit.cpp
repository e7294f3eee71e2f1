#include "frame/listedit.h"

#include <algorithm>

#include "frame/popup.h"

namespace qv {

int editpopup(int x, int y, int helplines) {
    // Rows 0-2 choose edit, insert, delete (2..4); Cancel, Esc and a close give 1.
    int row = popupmenu(x, y, 64, {" Edit   ", " Insert ", " Delete ", " Cancel "}, helplines);
    return (row < 0 || row == 3) ? 1 : row + 2;
}

void insertbyte(std::string& s, int byte, int pos) {
    size_t at = pos <= 0 ? 0 : std::min(size_t(pos), s.size());
    s.insert(s.begin() + std::ptrdiff_t(at), char(byte & 0xFF));
}

void deletebyte(std::string& s, int pos) {
    if (pos < 0 || size_t(pos) >= s.size()) return;
    s.erase(size_t(pos), 1);
}

}  // namespace qv
