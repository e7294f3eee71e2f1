// The Boss fights screen: which large pictures start a special fight, and the music of each kind of fight.
#pragma once

namespace qv {

int bossfights();

}  // namespace qv
