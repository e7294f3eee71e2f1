// Responses: the two bytes a, b that say what the game does when the party
// touches a special tile, meets an entity or reaches an event code in speech.
// The low nibble of a selects the kind and b is its parameter; the high
// nibble of a belongs to the place that holds the response.
#pragma once

#include <string>

namespace qv {

enum : int {
    responsenone = 0,
    responsespeech = 1,
    responsetreasure = 2,
    responseshop = 3,
    responseexit = 4,
    responsewarpback = 5,
    responsesound = 6,
    responsefight = 7,
    responseevent = 8,
    responsegetitem = 9,
    responsevehicle = 10,
    responselocalexit = 11,
    responsespecial = 12,
};

// The kind 0..12 of a response; only a & 15 and, for warp back, b count.
int responsekind(int a, int b);
// A short label such as "speech 120", "exit 1FE" or "warp back"; "???" for
// none and treasure.
std::string responsename(int a, int b);
// The name of special action n, "? (unknown)" past the seven known ones.
std::string specialname(int n);

}  // namespace qv
