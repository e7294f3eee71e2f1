/*
 * Cuts a text into list elements in one pass from left to right. Bytes the font matrix does not
 * class as control gather into one growing run, and each control takes its operand bytes with it.
 * Elements store positions, not bytes, so they hold only for the text they were cut from.
 */
#include "textedit/eventelements.h"

#include "frame/values.h"
#include "text/codec.h"
#include "text/vocabulary.h"

namespace qv {

namespace {

bool linecode(int b) { return b == 0x0A || b == 0x0D || b == 0x3B; }

}  // namespace

std::vector<EventElement> splitelements(const std::string& text, int kind, int newlines) {
    std::vector<EventElement> elements;
    const int size = int(text.size());
    bool runopen = false;
    int pos = 0;
    while (pos < size) {
        const int b = static_cast<unsigned char>(text[size_t(pos)]);
        const bool control = g.fontmatrix[size_t(b)] == g.kindcontrol && !(linecode(b) && newlines == 1);
        if (!control) {
            // Bytes A, B, a control with one operand, then C give plain 0 length 2, control 2
            // length 2, plain 4 length 1.
            if (runopen) {
                ++elements.back().length;
            } else {
                elements.push_back({1, pos, 1});
                runopen = true;
            }
            ++pos;
            continue;
        }
        runopen = false;
        const int n = ctrlargs(b, kind);
        const std::string elem = text.substr(size_t(pos), size_t(1 + n));
        elements.push_back({controltype(elem, kind), pos, int(elem.size())});
        // A control cut short by the end of the text still steps past its
        // operands, which ends the split.
        pos += 1 + n;
    }
    return elements;
}

}  // namespace qv
