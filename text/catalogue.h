// The control-code catalogue: the control types offered for insertion into a
// text, in six groups (speech, menu text, fight text and the forms of the
// speech codes 0x01, 0x02 and 0x11), with each type's byte pattern and the
// element a new code of the type starts as.
#pragma once

#include <string>
#include <vector>

namespace qv {

// The group labels and the types each offers, in cycling order.
constexpr int controlgroupcount = 6;
std::string controlgrouplabel(int group);
const std::vector<int>& controlgroup(int group);

// The pattern a catalogue row shows, such as "01 0x xx"; "(???)" outside 0..78.
std::string controlpattern(int type);
// The bytes of a new element of the type, with stextfirst and shopfirst as
// they are now; empty for type 0 and outside 0..78.
std::string controldefault(int type);

// The catalogue screen. textkind 0 opens on " Menu text ", any other on
// "  Speech   ". 0 chosen (type set), 1 cancelled (type unchanged).
int pickcontrol(int& type, int textkind);

}  // namespace qv
