/*
 * Works out which codes have an entry in the small rune tables and at which byte offsets it lies,
 * without reading the entries themselves. modetables describes a mode's two tables from the values
 * in g, and both runecodes and runeentry ask tableof, so a code is listed exactly when it has
 * offsets.
 */
#include "textedit/runeentries.h"

#include "frame/values.h"
#include "text/codec.h"

namespace qv {

namespace {

// The table of one kind: its base key and where the base's entry lies, one
// or two bytes an entry.
struct KindTable {
    int kind, base, first, second, size;
};

// The tables of a mode, or none.
std::vector<KindTable> modetables(int mode) {
    if (mode == dualtilemode)
        return {{g.kinddte1, g.dte1base, g.dte1pos, g.dte1pos + 1, 2},
                {g.kinddte2, g.dte2base, g.dte2pos, g.dte2pos + 1, 2}};
    if (mode == superscriptmode)
        return {{g.kinddakuon, g.dakuonbase, g.dbclmpos, g.dbclspos, 1},
                {g.kindhandakuon, g.handakuonbase, g.hbclmpos, g.hbclspos, 1}};
    return {};
}

// The result points into tables, so the caller's vector must outlive it. The test against base
// keeps the offset step from going negative.
const KindTable* tableof(const std::vector<KindTable>& tables, int code) {
    int kind = runekind(code);
    for (const KindTable& t : tables)
        if (kind == t.kind && code >= t.base) return &t;
    return nullptr;
}

}  // namespace

std::vector<int> runecodes(int mode) {
    std::vector<KindTable> tables = modetables(mode);
    std::vector<int> codes;
    for (int code = 0; code < 256; ++code)
        if (tableof(tables, code)) codes.push_back(code);
    return codes;
}

std::vector<int> heartcodes() {
    std::vector<int> codes;
    for (int code = 0; code < 256; ++code)
        if (heartentry(code) >= 0) codes.push_back(code);
    return codes;
}

bool runeentry(int mode, int code, RuneEntry& at) {
    at = RuneEntry{};
    std::vector<KindTable> tables = modetables(mode);
    const KindTable* t = tableof(tables, code);
    if (!t) return false;
    // For a dual-tile code 3 above the base the step is 6, giving pos + 6 and pos + 7; a one-byte
    // list gives a step of 3.
    int step = t->size * (code - t->base);
    at.first = t->first + step;
    at.second = t->second + step;
    return true;
}

int heartentry(int code) {
    if (runekind(code) != g.kindheart || code < g.heartbase) return -1;
    return g.heartvtpos + (code - g.heartbase);
}

}  // namespace qv
