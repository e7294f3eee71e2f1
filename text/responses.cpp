/*
 * Decodes a two-byte response into a kind and builds its label from that kind, so responsename
 * follows any change made to the cases of responsekind.
 */
#include "text/responses.h"

#include "frame/textformat.h"

namespace qv {

int responsekind(int a, int b) {
    switch (a & 15) {
    case 0:
    case 1: return responsespeech;
    case 3: return responsetreasure;
    case 4: return responseshop;
    case 5: return responseexit;
    // For nibble 6 the parameter 0xFF is set aside for warp back, so exits of this group end at
    // 0xFE.
    case 6: return (b & 0xFF) == 0xFF ? responsewarpback : responseexit;
    case 7: return responsesound;
    case 8: return responsefight;
    case 9: return responseevent;
    case 10: return responsegetitem;
    case 12: return responsevehicle;
    case 13: return responselocalexit;
    case 15: return responsespecial;
    default: return responsenone;   // 2, 11 and 14
    }
}

std::string responsename(int a, int b) {
    const std::string hh = hexdigits(b & 0xFF, 2);
    switch (responsekind(a, b)) {
    // The low nibble of a is the leading digit: a 0x31 with b 0x20 gives "speech 120".
    case responsespeech: return "speech " + hexdigits(a & 15, 1) + hh;
    case responseshop: return "shop " + hh;
    // Nibbles 5 and 6 become the leading digits 0 and 1.
    case responseexit: return "exit " + hexdigits((a & 15) - 5, 1) + hh;
    case responsewarpback: return "warp back";
    case responsesound: return "sound " + hh;
    case responsefight: return "fight " + hh;
    case responseevent: return "event 0" + hh;
    case responsegetitem: return "get item " + hh;
    case responsevehicle: return "vehicle";
    case responselocalexit: return "local " + hh;
    case responsespecial: return "special " + hh;
    default: return "???";
    }
}

std::string specialname(int n) {
    static const char* const names[] = {"screen flash",  "screen quake",  "do nothing", "bend the bars",
                                        "enable rewarp", "set fast text", "end of game"};
    // 6 is the last index of names; both have to change together.
    if (n < 0 || n > 6) return "? (unknown)";
    return names[n];
}

}  // namespace qv
