#include "rooms/datalists.h"

namespace qv {

int editdatalists(int mode)
{
    return 1;
}

}  // namespace qv
