/*
 * Checks the code against a fixed byte pattern, then turns each of its jumps into a fight type by
 * where it lands.
 */
#include "misc/bosscode.h"

namespace qv {

const Pattern& bosscodepattern() {
    static const Pattern p = pattern(
        "F0 xx "
        "FE xx 28 xx FE xx 28 xx FE xx 28 xx FE xx 28 xx FE xx 28 xx FE xx 28 xx FE xx 28 xx "
        "AF xx xx 3E xx xx xx 3E xx");
    return p;
}

int bossfighttype(int comparison, int displacement) {
    // Comparison 0 with displacement 24 lands on 30. A backward jump, read as 128 or more, lands
    // beyond 37 and matches nothing.
    switch (6 + 4 * comparison + (displacement & 0xFF)) {
    case 30: return 0;
    case 33: return 2;
    case 37: return 1;
    default: return nofighttype;
    }
}

BossCode readbosscode(const CodeBytes& b, long k) {
    BossCode code;
    // Filled first because the array starts as zeros, and 0 is a real fight type that a failed
    // read must not report.
    code.types.fill(nofighttype);
    std::string bytes;
    if (!readsite(b, k, bosscodedistance, bosscodelength, bytes) || !matches(bytes, bosscodepattern())) return code;
    code.recognised = true;
    for (int i = 0; i < bosscomparisons; ++i)
        code.types[size_t(i)] = bossfighttype(i, static_cast<unsigned char>(bytes[size_t(5 + 4 * i)]));
    return code;
}

}  // namespace qv
