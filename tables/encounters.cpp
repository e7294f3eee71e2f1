/*
 * Turns encounter and formation ids into places in the working copy, reads the bytes there into
 * strings and takes them apart. The lead monster needs both tables: the id picks the record, the
 * record's variant byte picks the formation, and the formation's minimum counts pick one of the
 * record's monsters.
 */
#include "tables/encounters.h"

#include "frame/values.h"
#include "frame/workingcopy.h"

namespace qv {

// The mask drops the variant bit, so ids 0x05 and 0x85 both land 25 bytes past encdatapos.
int encrecordpos(int id) { return g.encdatapos + encrecordsize * (id & 0x7F); }
int formationpos(int id) { return g.encformpos + formationsize * (id & 0x1F); }

void readenc(int id, std::string& rec) {
    rec.assign(encrecordsize, '\0');
    readromstring(encrecordpos(id), rec);
}

void readformation(int id, std::string& form) {
    form.assign(formationsize, '\0');
    readromstring(formationpos(id), form);
}

int recbyte(const std::string& bytes, int i) {
    if (i < 0 || i >= static_cast<int>(bytes.size())) return 0;
    // Plain char may be signed; without the cast a byte such as 0x85 could come back negative.
    return static_cast<unsigned char>(bytes[i]);
}

int encformbyte(const std::string& rec, int encid) {
    return recbyte(rec, (encid & encvariantbit) ? encformbyte_b : encformbyte_a);
}

std::string counttext(int group) {
    static const char digits[] = "0123456789ABCDEF";
    std::string s;
    s += digits[groupminimum(group)];
    s += '~';
    s += digits[groupmaximum(group)];
    return s;
}

bool badminimum(int group) {
    return groupminimum(group) > 9 || groupminimum(group) > groupmaximum(group);
}

bool badmaximum(int group) {
    return groupmaximum(group) > 9 || groupmaximum(group) < groupminimum(group);
}

bool anybadgroup(const std::string& form) {
    for (int gi = 0; gi < formationsize; gi++)
        if (badgroup(recbyte(form, gi))) return true;
    return false;
}

int leadmonster(const std::string& rec, const std::string& form) {
    // Group gi of the formation belongs to monster byte gi of the record: counts 00 13 21 skip
    // group 0 and give record byte 1.
    for (int gi = 0; gi < formationsize; gi++)
        if (groupminimum(recbyte(form, gi)) > 0) return recbyte(rec, gi);
    return -1;
}

int encleadmonster(int encid) {
    std::string rec, form;
    readenc(encid, rec);
    readformation(formationid(encformbyte(rec, encid)), form);
    return leadmonster(rec, form);
}

}  // namespace qv
