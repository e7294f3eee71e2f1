// The sequence editor: one graphics sequence shown byte by byte, one row a
// byte, each labelled by the byte's role with one or two value fields, and
// the inputs that start the editing operations on a row.
#pragma once

#include <string>
#include <vector>

namespace qv {

// Edits copies of bytes and types. origlen is the sequence's length when the
// list opened it, used and total the list's space figures. 0 saved (both
// strings replaced by the edited ones), 1 cancelled (both left as they came).
int editseq(std::string& bytes, std::string& types, int origlen, int used, int total);

// What the editor screen shows: the strings being edited, the space figures,
// the first byte shown, the cursor row and field column, and the parent and
// number of every byte (rebuilt after each change of structure).
struct SeqEditView {
    std::string bytes, types;
    int origlen = 0, used = 0, total = 0;
    int top = 0, row = 0, column = 0;
    std::vector<int> parents, numbers;
};

// Rebuilds the parents and numbers of view's bytes.
void renumberseq(SeqEditView& view);
// The whole editor on the canvas.
void drawseqeditor(const SeqEditView& view);

}  // namespace qv
