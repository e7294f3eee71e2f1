// The walk animation editor: the WalkTiles table of four pages of walking frames.
#pragma once

namespace qv {

int editwalkanim();

}  // namespace qv
