// The option chooser: a short list screen from which a small enumerated value
// is chosen by its name, and the lookups that name attribute and stat values.
#pragma once

#include <functional>
#include <string>

namespace qv {

// 0 chosen (value set to 0..highest of the kind), 1 cancelled (value unchanged).
// Kinds 1..15 select the value set; any other kind offers eight values named "?".
int pickoption(int& value, int kind);

// The highest value a kind offers, and the name its list shows for value v.
int optionhighest(int kind);
std::string optionname(int kind, int v);

// The stat letter of attribute i: statletter of the byte at daidpos + i.
std::string daidname(int attribute);
// "S", "D", "A", "M" for the stat codes 7..10; "?" for any other value.
std::string statletter(int code);

// Several value sets are named by lookups of the subsystems above the frame;
// the program wires them in at start-up. A lookup that is not wired shows the
// number it would have named, in decimal.
struct OptionNames {
    std::function<std::string(int)> screenfxname;   // screen-effect types 1..8
    std::function<std::string(int)> schemename;
    std::function<std::string(int)> racename;
    std::function<std::string(int)> soundkindname;
    std::function<std::string(int, int)> vehiclename;
    std::function<std::string(int)> flowname;
    std::function<std::string(int)> occlusionname;
    std::function<std::string(int)> structtypename;
    std::function<std::string(int)> mapcmdtypename;
    std::function<std::string(int)> mapsubtypename;
};
OptionNames& optionnames();

}  // namespace qv
