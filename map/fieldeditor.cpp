#include "map/fieldeditor.h"

namespace qv {

int subremap(MapEditorState&, std::string&, const std::string&, int) { return 0; }

}  // namespace qv
