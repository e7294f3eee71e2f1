/*
 * Fills a table with the start and length of the character lists and edits single lists in place.
 * An edit first checks the table entry and the region, then writes to the working copy, then
 * changes the same entry, so table and image stay in step without another read. The table has to
 * be filled by readlisttable before a search or an edit can rely on it.
 */
#include "characters/movetable.h"

#include <algorithm>
#include <string>

#include "characters/movelists.h"
#include "frame/values.h"
#include "frame/workingcopy.h"

namespace qv {

namespace {
bool validid(const ListTable& table, int id) { return id >= 0 && size_t(id) < table.size(); }

// A record's pointer reaches only the bank of movesstart.
bool pointable(int offset) { return (offset & 0x1C000) == (g.movesstart & 0x1C000); }

int recordof(int id) { return g.cdatapos + 9 * id; }

// The two pointer bytes carry no bank, so an offset in another bank would read back as a different
// place; callers test pointable() first.
void writepointer(int id, int offset) {
    std::string bytes{char(listpointerlow(offset)), char(listpointerhigh(offset))};
    putromstring(recordof(id) + 7, bytes);
}
}  // namespace

void readlisttable(ListTable& table) {
    const int count = charactercount();
    std::vector<int> records(9 * size_t(count));
    readrombytes(g.cdatapos, records);
    table.assign(size_t(count), ListPlace{});
    for (int id = 0; id < count; ++id) {
        const int* r = &records[9 * size_t(id)];
        table[size_t(id)].start = bankaddr(g.movesstart, r[8], r[7]);
        table[size_t(id)].length = listlength(r[0]);
    }
}

std::vector<int> listowners(const ListTable& table, int offset) {
    std::vector<int> owners;
    for (size_t id = 0; id < table.size(); ++id)
        if (table[id].start == offset) owners.push_back(int(id));
    return owners;
}

bool inmoves(int offset) { return offset >= g.movesstart && offset <= g.movesend; }

int findlistplace(const ListTable& table, int length) {
    const int size = g.movesend - g.movesstart + 1;
    if (size <= 0) return -1;
    std::vector<char> taken(size_t(size), 0);
    for (const ListPlace& p : table) {
        // A pointer can lead outside the region, so the list is clipped to it; one lying wholly
        // outside marks nothing.
        int from = std::max(p.start, g.movesstart), to = std::min(p.start + p.length - 1, g.movesend);
        for (int o = from; o <= to; ++o) taken[size_t(o - g.movesstart)] = 1;
    }
    int runstart = 0, run = 0, best = -1, bestlength = 0;
    for (int i = 0; i < size; ++i) {
        if (taken[size_t(i)]) {
            run = 0;
            continue;
        }
        if (run == 0) runstart = i;
        ++run;
        // Eight free bytes hold a list of any length, so the search can stop here.
        if (run >= maxmoves) return g.movesstart + runstart;
        if (run > bestlength) {
            bestlength = run;
            best = runstart;
        }
    }
    // With free runs of 3 and 5 bytes, a length of 4 gets the start of the second and a length of
    // 6 gets -1.
    return best >= 0 && length <= bestlength ? g.movesstart + best : -1;
}

bool positionlist(ListTable& table, int id, int offset) {
    if (!validid(table, id)) return false;
    // The list keeps its length, so all of it must still lie in the region.
    if (!inmoves(offset) || offset + table[size_t(id)].length - 1 > g.movesend || !pointable(offset)) return false;
    writepointer(id, offset);
    table[size_t(id)].start = offset;
    return true;
}

bool resizelist(ListTable& table, int id, int start, int last) {
    if (!validid(table, id)) return false;
    // n is the length minus 1: start 0x100 and last 0x103 give n = 3, a list of 4 ids.
    int n = last - start;
    if (start < g.movesstart || last > g.movesend || n < 0 || n > maxmoves - 1) return false;
    writerombyte(recordof(id), withlistlength(rombyte(recordof(id)), n + 1));
    table[size_t(id)].length = n + 1;
    return true;
}

bool transplantlist(ListTable& table, int id, int start, int dest) {
    if (!validid(table, id)) return false;
    int length = table[size_t(id)].length;
    if (dest < g.movesstart || dest + length - 1 > g.movesend || !pointable(dest)) return false;
    std::string bytes(size_t(length), '\0');
    // The whole list is read before anything is written, so source and destination may overlap.
    readromstring(start, bytes);
    putromstring(dest, bytes);
    writepointer(id, dest);
    table[size_t(id)].start = dest;
    return true;
}

}  // namespace qv
