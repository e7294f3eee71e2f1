#include "textedit/elementwrites.h"

#include "textedit/elementfields.h"

namespace qv {

RefusalNotice refusalnotice(FieldRefusal r) {
    switch (r) {
    case FieldRefusal::value: return {"  Cannot use  ", "  this value  ", 88, 88};
    case FieldRefusal::exit: return {"  Cannot use  ", "  this exit   ", 88, 92};
    case FieldRefusal::npcid: return {"  Cannot use  ", " this NPC ID  ", 88, 92};
    case FieldRefusal::cite: return {" Cannot cite  ", " this textID  ", 92, 92};
    case FieldRefusal::textid: return {"  Cannot use  ", " this textID  ", 88, 92};
    case FieldRefusal::none: break;
    }
    return {};
}

namespace {

// Operand n (1 A, 2 B) of the element at start takes the low 8 bits of v,
// only when it lies inside the text.
void putoperand(std::string& text, int start, int n, int v) {
    if (start < 0) return;
    size_t at = size_t(start) + size_t(n);
    if (at < text.size()) text[at] = char(v & 0xFF);
}

}  // namespace

FieldRefusal writefield(std::string& text, int start, int kind, int v, int exit0) {
    const int a = elementoperand(text, start, 1);
    const int b = elementoperand(text, start, 2);
    auto seta = [&](int x) { putoperand(text, start, 1, x); };
    auto setb = [&](int x) { putoperand(text, start, 2, x); };
    switch (kind) {
    case 0x80: case 0x9A: case 0x9D: case 0x9E: case 0xA0:
        seta(v);
        break;
    case 0x81: case 0x83: case 0x87: case 0x89: case 0x91:
        setb(v);
        break;
    case 0x86:
        if (v < 0 || v > 0x3F) return FieldRefusal::value;
        setb((b & 0xC0) | (v & 0x3F));
        break;
    case 0x82: {
        // A started text (01 or 02) whose id needs more than 9 bits would make
        // A name another kind of response; the 12 form takes four bits of A.
        const int code = elementoperand(text, start, 0);
        if ((code == 0x01 || code == 0x02) && (v < 0 || v > 0x1FF)) return FieldRefusal::textid;
        seta((v >> 8) & 15);
        setb(v);
        break;
    }
    case 0x88:
        if (v < 0 || v >= 0x100) return FieldRefusal::cite;
        setb(v);
        break;
    case 0x84:
        // Exit ids above 0x1FF would turn A into another kind of response.
        if (v < 0 || v > 0x1FF) return FieldRefusal::exit;
        seta(((v >> 8) & 15) + 5);
        setb(v);
        break;
    case 0x85: case 0x8A: case 0x8F:
        setb((b & 0x3F) | (v << 6));
        break;
    case 0x8B: {
        const int k = v - 0x50;
        if (k < 0 || k > 15) return FieldRefusal::exit;
        seta((a & 15) | (k << 4));
        break;
    }
    case 0x8C: case 0xA1:
        setb((b & 0xC0) | (v & 0x3F));
        break;
    case 0x8D: {
        const int k = v - exit0;
        if (k < 0 || k > 255) return FieldRefusal::exit;
        setb(k);
        break;
    }
    case 0x8E:
        if (v < 0 || v > 14) return FieldRefusal::npcid;
        seta((a & 15) | (v << 4));
        break;
    case 0x90:
        if (v < 0 || v > 15) return FieldRefusal::value;
        setb((b & 0xC0) | v);
        break;
    case 0x92: case 0x95:
        seta((a & 0xF0) | (v & 15));
        break;
    case 0x93: case 0x97:
        setb((b & 15) | (v << 4));
        break;
    case 0x94: case 0x98:
        setb((b & 0xF0) | (v & 15));
        break;
    case 0x96:
        // The field shows B as a signed byte, so only -128..127 round-trips.
        if (v < -128 || v > 127) return FieldRefusal::value;
        setb(v < 0 ? v + 256 : v);
        break;
    case 0x99:
        if (v < 0 || v > 255) return FieldRefusal::value;
        seta(v);
        break;
    case 0x9B:
        seta(v ^ 0x80);
        break;
    case 0x9C: case 0x9F:
        setb(v ^ 0x80);
        break;
    default:
        break;
    }
    return FieldRefusal::none;
}

void replaceelement(std::string& text, int start, int length, const std::string& bytes) {
    if (start < 0 || size_t(start) > text.size()) return;
    text.replace(size_t(start), size_t(length), bytes);
}

}  // namespace qv
