/*
 * Measures texts made of tiles and control codes, finds the tiles behind composite codes, and
 * packs tile pairs into single codes. g.fontmatrix gives each code its kind, and the kind decides
 * its width and which ROM table it is looked up in, so the font matrix, kinds and table positions
 * in g must be set first. textcolumn() and anchorcolumn() walk a text with readstep(), add up
 * charwidth() and follow 01 09 xx into another text, one level deep. applydte() goes the other way
 * from dtepair(): it collects the pairs of all codes, then searches them for two neighbouring
 * tiles.
 */
#include "text/codec.h"

#include <array>

#include "frame/dialogs.h"
#include "frame/values.h"
#include "frame/workingcopy.h"

namespace qv {

namespace {

// Where plain char is signed, a byte such as 0x87 would come out negative without the cast and
// miss the comparisons and table indexes.
int byteat(const std::string& text, size_t i) { return static_cast<unsigned char>(text[i]); }

// One step of a walk: the byte at i and its two operands. An operand that
// would lie past the end of the text reads as the byte itself, so a control
// code cut short by the end of its text still has values to look at.
struct Step {
    int b, op1, op2;
};

// Needs i inside the text. It moves i past the code and its operands, which may be beyond the end:
// for the two bytes 01 09, op1 is 09, op2 falls back to 01 and i becomes 3. Callers must therefore
// test i with >=, not ==.
Step readstep(const std::string& text, size_t& i, int textkind) {
    Step s;
    s.b = byteat(text, i);
    s.op1 = i + 1 < text.size() ? byteat(text, i + 1) : s.b;
    s.op2 = i + 2 < text.size() ? byteat(text, i + 2) : s.b;
    i += 1 + size_t(ctrlargs(s.b, textkind));
    return s;
}

bool newlinecode(int b) { return b == 0x0A || b == 0x0D || b == 0x14 || b == 0x15 || b == 0x3B; }

// The cells of a control code, by value.
int controlwidth(int code, int textkind) {
    switch (code) {
    case 0x20: case 0x21: case 0x32: case 0x35:
        return 1;
    case 0x22: case 0x29: case 0x37: case 0x3C:
        return 2;
    case 0x2A: case 0x2B: case 0x31: case 0x34:
        return 3;
    case 0x19: case 0x23: case 0x24: case 0x25: case 0x2C: case 0x33: case 0x39: case 0x3A:
        return 4;
    case 0x36:
        return 6;
    case 0x28: case 0x2F: case 0x30:
        return 7;
    case 0x26: case 0x27: case 0x2D: case 0x2E: case 0x38:
        return 8;
    default:
        // Codes not listed count one cell for each of their bytes, so 0x16 with its operand takes
        // 2. The listed widths are unrelated to the byte count: 0x20 has an operand too but takes
        // 1.
        return 1 + ctrlargs(code, textkind);
    }
}

// A dual-tile pair or a base list read as: the entry of code in a table of one
// byte (size 1) or two bytes (size 2) per code from the base key on. false for
// a code below the base key, which has no entry.
bool tableentry(int code, int base, int pos, int size, int& offset) {
    if (code < base) return false;
    // With base 0x80 and pos 0x1000, code 0x83 gives 0x1003 at size 1 and 0x1006 at size 2.
    offset = pos + size * (code - base);
    return true;
}

}  // namespace

int runekind(int code) {
    // The -1 for a code outside the matrix becomes a width of 0 in charwidth().
    if (code < 0 || code >= int(g.fontmatrix.size())) return -1;
    return g.fontmatrix[size_t(code)];
}

int ctrlargs(int code, int textkind) {
    switch (code) {
    case 0x01: case 0x02: case 0x11: case 0x12: case 0x21: case 0x35:
        return 2;
    case 0x16: case 0x19: case 0x20: case 0x22: case 0x23: case 0x25: case 0x26: case 0x27: case 0x28:
    case 0x29: case 0x2A: case 0x2B: case 0x2C: case 0x32: case 0x36: case 0x38: case 0x3A: case 0x3C:
    case 0x3D:
        return 1;
    default:
        return 0;
    }
}

int charwidth(int code, int textkind) {
    int kind = runekind(code);
    if (kind < 0) return 0;
    if (kind == g.kindcontrol) return controlwidth(code, textkind);
    if (kind == g.kinddte1 || kind == g.kinddte2) return 2;
    if (kind == g.kindnone || kind == g.kindnormal || kind == g.kindheart || kind == g.kindborder ||
        kind == g.kinddakuon || kind == g.kindhandakuon)
        return 1;
    return 0;
}

// Returns 0 when a pair was found and 1 otherwise, with both tiles then left at 0xFF. Callers must
// go by the result, since the tile values alone don't tell a failure from a stored 0xFF.
int dtepair(int code, int& tile1, int& tile2) {
    tile1 = tile2 = 0xFF;
    if (!g.usesdte) return 1;
    int kind = runekind(code);
    int offset = 0;
    if (kind == g.kinddte1) {
        if (!tableentry(code, g.dte1base, g.dte1pos, 2, offset)) return 1;
    } else if (kind == g.kinddte2) {
        if (!tableentry(code, g.dte2base, g.dte2pos, 2, offset)) return 1;
    } else {
        return 1;
    }
    std::vector<int> pair(2);
    readrombytes(offset, pair);
    tile1 = pair[0];
    tile2 = pair[1];
    return 0;
}

// Returns 0 on success, else 1 with base at 0xFF. Text kind 1 reads the speech table and any other
// kind the second one; both are indexed from the same base key.
int superbase(int code, int textkind, int& base) {
    base = 0xFF;
    if (!g.usessuper) return 1;
    int kind = runekind(code);
    bool speech = textkind == 1;
    int offset = 0;
    if (kind == g.kinddakuon) {
        if (!tableentry(code, g.dakuonbase, speech ? g.dbclspos : g.dbclmpos, 1, offset)) return 1;
    } else if (kind == g.kindhandakuon) {
        if (!tableentry(code, g.handakuonbase, speech ? g.hbclspos : g.hbclmpos, 1, offset)) return 1;
    } else {
        return 1;
    }
    readrombyte(offset, base);
    return 0;
}

int textcolumn(const std::string& text, int pos, int textkind, const std::vector<std::string>& speechtexts) {
    static const std::string empty;
    const std::string* cur = &text;
    size_t i = 0, saved = 0;
    bool nested = false;
    int c = 1;   // 1-based: c - 1 cells are used on the line
    for (;;) {
        // Tested before the end of the text, so pos may equal its length. A pos inside a code's
        // operands is stepped over and ends in the 0 returned at the end. After 25 cells c is 26
        // and the result is 5.
        if (!nested && pos >= 0 && i == size_t(pos)) {
            // No line wraps here; the column folds into the typing editor's
            // insets 0..19.
            return (c - 1) % 20;
        }
        if (i >= cur->size()) {
            if (!nested) return 0;
            cur = &text;
            i = saved;
            nested = false;
            continue;
        }
        Step s = readstep(*cur, i, textkind);
        switch (s.b) {
        case 0x00:
        case 0x04:
            if (!nested) return 0;   // pos lies beyond the end of the text
            cur = &text;
            i = saved;
            nested = false;
            break;
        case 0x01:
            // A text called from within a called text is skipped, so two texts that name each
            // other can't loop forever. saved already points past the three bytes of the call,
            // where the walk resumes.
            if (s.op1 == 9) {
                if (!nested) {
                    cur = s.op2 < int(speechtexts.size()) ? &speechtexts[size_t(s.op2)] : &empty;
                    saved = i;
                    i = 0;
                    nested = true;
                }
            } else if (s.op1 == 5 || s.op1 == 6 || s.op1 == 8) {
                c = 1;
            }
            break;
        // These take no room on the line, although charwidth() would give them cells as control
        // codes.
        case 0x02: case 0x0C: case 0x11: case 0x12: case 0x13: case 0x16: case 0x1A:
            break;
        default:
            if (newlinecode(s.b))
                c = 1;
            else
                c += charwidth(s.b, textkind);
            break;
        }
    }
}

// Returns the 0-based column at which the walk first meets a reference to anchor, or the column at
// the end if there is none. An id outside texts reads as an empty text.
int anchorcolumn(int anchor, int textid, int textkind, const std::vector<std::string>& texts, int width,
                 int wrap) {
    static const std::string empty;
    auto textof = [&](int id) -> const std::string& {
        return id >= 0 && id < int(texts.size()) ? texts[size_t(id)] : empty;
    };
    const std::string& main = textof(textid);
    int kind = textkind == 1 ? 1 : 0;
    const std::string* cur = &main;
    size_t i = 0, saved = 0;
    bool nested = false;
    int c = 0;
    auto leave = [&] {
        cur = &main;
        i = saved;
        nested = false;
    };
    for (;;) {
        if (i >= cur->size()) {
            if (!nested) return c;
            leave();
            continue;
        }
        Step s = readstep(*cur, i, kind);
        // Two-byte ids have the high byte first: operands 01 23 give 0x0123, or 291.
        int id16 = s.op1 * 256 + s.op2;
        switch (s.b) {
        case 0x00:
        case 0x04:
            if (!nested) return c;
            leave();
            break;
        case 0x01:
            if (s.op1 == 9) {
                // Compared before the call is followed, and inside a called text too, so a
                // reference there is found even though it isn't entered.
                if (s.op2 == anchor) return c;
                if (!nested) {
                    cur = &textof(s.op2);
                    saved = i;
                    i = 0;
                    nested = true;
                }
            } else if (s.op1 == 5 || s.op1 == 6 || s.op1 == 8) {
                c = 0;
            } else if ((s.op1 == 0 || s.op1 == 1) && id16 == anchor) {
                // Only a first operand of 0 or 1 makes the pair an id here; other values select
                // other forms of the code, whose operands mustn't be matched by chance.
                return c;
            }
            break;
        case 0x02:
            if ((s.op1 == 0 || s.op1 == 1) && id16 == anchor) return c;
            if (s.op1 == 9 && s.op2 == anchor) return c;
            break;
        case 0x12:
            if (id16 == anchor) return c;
            break;
        case 0x0C: case 0x11: case 0x13: case 0x16: case 0x1A:
            break;
        default:
            if (newlinecode(s.b)) {
                c = 0;
            } else {
                // Counted cell by cell so that a wide code can straddle the wrap: at width 20, two
                // cells from column 19 go to 0 and then to 1.
                for (int n = charwidth(s.b, kind); n > 0; --n) {
                    ++c;
                    if (wrap && c >= width) c = 0;
                }
            }
            break;
        }
    }
}

void applydte(std::string& text) {
    if (!g.usesdte) return;
    showworking();
    std::array<bool, 256> found{};
    std::array<int, 256> first{}, second{};
    // Looked up once for all codes, so the loop below needs no ROM reads. Codes without a pair are
    // marked in found, which keeps their 0xFF fillers from matching real 0xFF bytes.
    for (int code = 0; code < 256; ++code)
        found[size_t(code)] = dtepair(code, first[size_t(code)], second[size_t(code)]) == 0;

    // A control code or a text's closing 0x00 is never a tile of a pair:
    // folding one into a dual-tile code would lose the text's structure.
    auto combinable = [](int b) { return b != 0x00 && runekind(b) != g.kindcontrol; };

    std::string out;
    out.reserve(text.size());
    int pending = 0;
    for (size_t k = 0; k < text.size(); ++k) {
        int b = byteat(text, k);
        if (pending > 0) {
            out += char(b);
            --pending;
            continue;
        }
        if (runekind(b) == g.kindcontrol) {
            out += char(b);
            // The operands are copied unchanged, since a value that looks like a tile must not be
            // folded into a pair.
            pending = ctrlargs(b, 0);
            continue;
        }
        if (k + 1 == text.size()) {
            out += char(b);
            break;
        }
        int next = byteat(text, k + 1);
        int code = -1;
        if (combinable(b) && combinable(next)) {
            // Pairs are taken greedily from the left and the lowest matching code wins. If AB and
            // BC both have codes, ABC becomes the code for AB followed by C.
            for (int n = 0; n < 256; ++n) {
                if (found[size_t(n)] && first[size_t(n)] == b && second[size_t(n)] == next) {
                    code = n;
                    break;
                }
            }
        }
        if (code >= 0) {
            out += char(code);
            // Skips the second tile, which the code just written already covers.
            ++k;
        } else {
            out += char(b);
        }
    }
    text = std::move(out);
}

}  // namespace qv
