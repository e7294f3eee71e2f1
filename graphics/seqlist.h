// The sequence list: the fifteen graphics sequences with their sizes and
// first tile cells, the space they use against their designated space, and
// the way into the preview and the sequence editor of one of them.
#pragma once

#include <string>
#include <vector>

namespace qv {

// bytes and types hold elements 0..15 as the reader gives them (element 0 is
// no sequence). 0 save: the arrays hold the edited table, for the caller to
// pack; 1 cancel: the caller drops them (sequences saved from the editor are
// already replaced in them).
int editseqlist(std::vector<std::string>& bytes, std::vector<std::string>& types);

// The space of the table (seqsend - seqsstart + 1) and the bytes elements
// 1..15 take.
int seqtotal();
int sequsedbytes(const std::vector<std::string>& bytes);

// A 128 x 128 grid holding all 256 tile cells, cell c at (8(c mod 16),
// 8(c div 16)); 0 when it cannot be made. The caller destroys it.
int makeseqatlas();
// The whole list on the canvas, sequences top.. shown, thumbnails copied from atlas.
void drawseqlist(const std::vector<std::string>& bytes, const std::vector<std::string>& types, int top, int atlas);

}  // namespace qv
