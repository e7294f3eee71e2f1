/*
 * Converts between the two response bytes and the values that screens show or choose. Readers and
 * setters work on the same bits, so changing where one side keeps a value means changing the other
 * too. The setters mask a value to its field and keep the high nibble of a. defaultresponse also
 * takes its first text and shop ids from g.
 */
#include "rooms/responserules.h"

#include "frame/textformat.h"
#include "frame/values.h"

namespace qv {

std::string responsesummary(int a, int b) {
    b &= 0xFF;
    const std::string hh = hexdigits(b, 2);
    switch (responsekind(a, b)) {
    case responsetreasure: return "treasure " + hh;
    case responsespecial: return b == 2 ? "no response" : "special " + hh;
    default: return responsename(a, b);
    }
}

std::string responsetypename(int kind) {
    static const char* const names[13] = {"???",   "speech",   "treasure", "shop",    "exit",       "warp back",
                                          "sound", "fight",    "event",    "get item", "vehicle",   "local exit",
                                          "special"};
    return kind >= 1 && kind <= 12 ? names[kind] : "???";
}

// With stextfirst 0x1A3, speech turns a = 0x20 into 0x21 and sets b to 0xA3.
void defaultresponse(int kind, int& a, int& b) {
    int low = 0, param = 0;
    switch (kind) {
    case responsespeech: low = (g.stextfirst >> 8) & 15, param = g.stextfirst & 0xFF; break;
    case responsetreasure: low = 3, param = 0; break;
    case responseshop: low = 4, param = g.shopfirst; break;
    case responseexit: low = 5, param = 0; break;
    case responsewarpback: low = 6, param = 0xFF; break;
    case responsesound: low = 7, param = 0; break;
    case responsefight: low = 8, param = 0; break;
    case responseevent: low = 9, param = g.stextfirst & 0xFF; break;
    case responsegetitem: low = 10, param = 0; break;
    case responsevehicle: low = 12, param = 0x40; break;   // ride type 1
    case responselocalexit: low = 13, param = 0; break;
    case responsespecial: low = 15, param = 0; break;
    default: return;
    }
    a = (a & 0xF0) | low;
    b = param & 0xFF;
}

int speechtextid(int a, int b) { return (a & 1) << 8 | (b & 0xFF); }

int previewtextid(int kind, int a, int b) {
    return kind == responseevent ? (b & 0xFF) : ((a & 15) << 8 | (b & 0xFF));
}

void setspeechtext(int id, int& a, int& b) {
    b = id & 0xFF;
    a = (a & 0xF0) | ((id >> 8) & 1);
}

// A low nibble below 5 gives a negative id, which previewexit tests for.
int responseexitid(int a, int b) { return ((a & 15) - 5) << 8 | (b & 0xFF); }

// Exit 0x105 stores low nibble 6 and b = 05, which responseexitid reads back as (6 - 5) << 8 | 05.
void setresponseexit(int id, int& a, int& b) {
    b = id & 0xFF;
    a = (a & 0xF0) | (5 + ((id >> 8) & 1));
}

int roomexit0(const std::vector<std::string>& rooms, int roomid) {
    if (roomid < 0 || roomid >= static_cast<int>(rooms.size())) return 0;
    const std::string& rec = rooms[roomid];
    if (rec.size() < 2) return 0;
    // The casts keep bytes of 0x80 and above from turning negative; bytes 34 01 give 0x0134.
    return static_cast<unsigned char>(rec[0]) | static_cast<unsigned char>(rec[1]) << 8;
}

int localexitid(int exit0, int b) { return exit0 + (b & 0xFF); }

int localexitk(int exit0, int exit) {
    // With Exit0 0x120 the usable exits are 0x120 to 0x21F; 0x220 would need k = 0x100, too big
    // for b.
    const int k = exit - exit0;
    return k >= 0 && k <= 0xFF ? k : -1;
}

int responsehighbits(int b) { return (b >> 6) & 3; }
int responselowbits(int b) { return b & 0x3F; }
// b = 0x45 with v = 2 becomes 0x85.
int withhighbits(int b, int v) { return (b & 0x3F) | (v & 3) << 6; }
int withlowbits(int b, int v) { return (b & 0xC0) | (v & 0x3F); }

}  // namespace qv
