#include "Kit.h"

namespace layouts {

void GAME_Ludo() { kit::camera(); }

}  // namespace layouts
