/*
 * Adds up text lengths over a clipped id range and compares the sum with the kind's space.
 */
#include "textedit/texttotals.h"

#include <algorithm>

namespace qv {

int usedtotal(const TextTable& texts, int first, int last) {
    int total = 0;
    // An empty table gives -1 here, so the loop does not run and the total is 0.
    int top = std::min(last, int(texts.size()) - 1);
    for (int id = std::max(first, 0); id <= top; ++id) total += int(texts[size_t(id)].size());
    return total;
}

int usedtotal(const TextTable& texts, int kind) {
    TextKeys k = textkeys(kind);
    return usedtotal(texts, k.first, k.last);
}

int textspace(int kind) {
    TextKeys k = textkeys(kind);
    // The end offset belongs to the space, hence the 1.
    return k.end - k.start + 1;
}

bool textsoverlap(const TextTable& texts, int kind) { return usedtotal(texts, kind) > textspace(kind); }

}  // namespace qv
