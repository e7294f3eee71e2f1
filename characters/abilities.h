// The ability record formats (the 8-byte record, the name with its uses byte
// and the BCD item price), their readers, the names of the ability types and
// the type chooser.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace qv {

// AbilityRecord: 8 bytes at adatapos + 8 id. The bits the screens read:
constexpr int abilrecordsize = 8;
constexpr int abiltypehighest = 48;   // types 0..48 have names
long abilrecordpos(int id);
bool usableincombat(const std::vector<int>& record);   // byte 0 bit 0
bool usableinfield(const std::vector<int>& record);    // byte 0 bit 1

// AbilityName: 8 bytes at anamepos + 8 id, the 7 name bytes padded with the
// space byte, then the uses count as a signed byte.
constexpr int abilnamelength = 7;
long abilnamepos(int id);
// A uses byte read as signed (above 0x7F: value - 256).
int signeduses(int byte);

// ItemPrice: 3 bytes of six BCD digits at itemprices + 3 id, ids 0..127 only.
constexpr int pricedids = 128;
bool haspricebytes(int id);
long itempricepos(int id);
// The six digits, most significant first; a nibble above 9 counts with its value.
int bcdprice(int b0, int b1, int b2);
// The three bytes that store a price 0..999999 (higher digits are dropped).
std::array<int, 3> pricebcd(int price);

// The 8 bytes of record id into record[0..7] (the caller sizes it).
void readabil(int id, std::vector<int>& record);
// For id 0..127 price is set from its three bytes; any other id leaves it as it was.
void lookupprice(int id, int& price);

// The two display lines of ability type 0..48; both empty for any other type.
void abiltypename(int type, std::string& line1, std::string& line2);
// The four lines of the summary box: usage, target, defence and slot.
std::array<std::string, 4> abilsummary(const std::vector<int>& record);

// 0 chosen (type set to 0..48), 1 cancelled (type unchanged).
int pickabiltype(int& type);

}  // namespace qv
