// The rules of a response's two bytes a, b, apart from any screen: its one-
// line summary, the name of each kind, the bytes a new kind starts with and
// where each kind keeps its parameter. None of these touches the high nibble
// of a: it belongs to the holder (the trigger type of a structural tile).
#pragma once

#include <string>
#include <vector>

#include "text/responses.h"

namespace qv {

// A short text for the bytes: "speech 1A3", "exit 105", "warp back",
// "no response" (special code 2), "???" for the kinds that name nothing.
std::string responsesummary(int a, int b);
// The name of kind 1..12 ("speech" .. "special"); "???" for any other value.
std::string responsetypename(int kind);
// Gives a's low nibble and b the starting bytes of kind, keeping a's high
// nibble; any other kind leaves both as they are.
void defaultresponse(int kind, int& a, int& b);

// Where the parameters sit.
// The speech text a speech response names as its editor reads it: bit 8 from
// a & 1, bits 7-0 from b.
int speechtextid(int a, int b);
// The text id a preview shows: (a & 15) << 8 | b for speech, b for an event.
int previewtextid(int kind, int a, int b);
// Speech text id 0..0x1FF into the bytes: b = bits 7-0, a's low nibble = bit 8.
void setspeechtext(int id, int& a, int& b);
// The exit a response of kind exit names: ((a & 15) - 5) << 8 | b.
int responseexitid(int a, int b);
// Exit id 0..0x1FF into the bytes: b = bits 7-0, a's low nibble = 5 + bit 8
// (so exit 0x1FF gives the bytes of warp back).
void setresponseexit(int id, int& a, int& b);
// Exit0 of a room: bytes 0 (low) and 1 (high) of its record when roomid lies
// within rooms and the record has two bytes, else 0.
int roomexit0(const std::vector<std::string>& rooms, int roomid);
// The exit a local-exit response names: Exit0 + b.
int localexitid(int exit0, int b);
// k = exit - Exit0 for a chosen exit; -1 when it lies outside 0..0xFF.
int localexitk(int exit0, int exit);
// The two-bit field of b in bits 7-6 (the sound kind, the ride type) and the
// six-bit field in bits 5-0 (the sound id, the metatile under a vehicle).
int responsehighbits(int b);
int responselowbits(int b);
// Each setter keeps the other field of b.
int withhighbits(int b, int v);
int withlowbits(int b, int v);

}  // namespace qv
