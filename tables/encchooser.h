// The encounter chooser: the 128 encounter records with their monsters.
#pragma once

namespace qv {

// Opens on record encid & 0x7F. editmode 0 (select): a row opens a detail
// view of both variants of the record, and choosing one sets encid (n or
// n + 0x80) and gives 0; leaving gives 1 with encid unchanged. Any other
// editmode: a row opens editencounter; always gives 1, encid unchanged.
// Names come from the glyph cache, which the caller has filled.
int pickenc(int& encid, int editmode);

}  // namespace qv
