#include "Kit.h"

namespace layouts {

void GAME_Snake() { kit::camera(); }

}  // namespace layouts
