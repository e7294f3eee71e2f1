// Where every character's move list lies, as the arranger sees it, and the
// arranger's edits in place: each moves one record's pointer or length bits,
// or copies one list's bytes, and writes at once; nothing is repacked. The
// edits refuse (writing nothing) whatever would let a list leave the
// designated space movesstart..movesend.
#pragma once

#include <vector>

namespace qv {

struct ListPlace {
    int start = 0;   // file offset of the first id
    int length = 1;  // 1..8
};
// Entry id is character id's list, 0..charmax.
using ListTable = std::vector<ListPlace>;

// Reads every record's pointer and length bits (one read of the records).
void readlisttable(ListTable& table);
// The characters whose list starts at offset, in ascending id order.
std::vector<int> listowners(const ListTable& table, int offset);
// Whether offset lies in movesstart..movesend.
bool inmoves(int offset);

// A free place for a list of length ids: the first run of 8 free bytes of
// the region, else the first of the longest runs when the list fits it; -1
// when there is none. A byte is taken when it lies inside any list.
int findlistplace(const ListTable& table, int length);

// Each returns true when it wrote and updated the table.
// Points character id's list at offset (its length unchanged).
bool positionlist(ListTable& table, int id, int offset);
// Gives the list that starts at start the length that makes last its final id.
bool resizelist(ListTable& table, int id, int start, int last);
// Copies the list's bytes from start to dest and points the record there;
// the old bytes stay where they were.
bool transplantlist(ListTable& table, int id, int start, int dest);

}  // namespace qv
