// The Creator config screen: the encounter, rounds, flare slot and HP thresholds of the fight against the creator.
#pragma once

namespace qv {

int creatorconfig();

}  // namespace qv
