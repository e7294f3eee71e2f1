/*
 * Reads encounter lists and turns their bytes into what the screens show: the rate as a chance out
 * of 256 and a slot as up to three monsters. A slot's id leads to a record, the record to a
 * formation, and the formation decides which of the record's monsters appear.
 */
#include "tables/enclists.h"

#include "frame/romhandle.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "frame/workingcopy.h"
#include "tables/encounters.h"

namespace qv {

int enclistoffset(int n) { return g.enclistpos + enclistsize * n; }

void readenclist(int n, std::string& list) {
    list.assign(enclistsize, '\0');
    if (n < 0 || n > g.enclistmax) return;
    readromstring(enclistoffset(n), list);
}

std::string bytesat(const RomReader& rom, long offset, int count) {
    std::string s(size_t(count > 0 ? count : 0), '\0');
    for (size_t i = 0; i < s.size(); ++i) {
        int b = rom.peek(offset + long(i));
        s[i] = char(b < 0 ? 0 : b);
    }
    return s;
}

int encratecount(int rate) {
    int count = 0;
    // A rate of 4 counts i = 0 to 31, since 63 x 4 = 252 passes and 65 x 4 = 260 does not, giving
    // 32.
    for (int i = 0; i < 256; ++i)
        if (((2 * i + 1) * rate + 256) / 512 == 0) ++count;
    return count;
}

std::string encratetext(int rate) { return rightjustified(encratecount(rate), 3) + "/256"; }

int enclistslot(const std::string& list, int s) { return recbyte(list, s + 1); }

int enclistsample(const std::string& list) { return encleadmonster(enclistslot(list, 0)); }

std::array<int, 3> slotmonsters(const std::string& rec, const std::string& form) {
    std::array<int, 3> shown{};
    // -1 marks an absent group, because 0 can be a monster id.
    for (int gi = 0; gi < 3; ++gi) shown[size_t(gi)] = groupmaximum(recbyte(form, gi)) > 0 ? recbyte(rec, gi) : -1;
    return shown;
}

std::array<int, 3> encslotmonsters(int encid) {
    std::string rec, form;
    readenc(encid, rec);
    readformation(formationid(encformbyte(rec, encid)), form);
    return slotmonsters(rec, form);
}

}  // namespace qv
