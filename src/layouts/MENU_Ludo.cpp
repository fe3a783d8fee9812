#include "Kit.h"

namespace layouts {

void MENU_Ludo() { kit::camera(); }

}  // namespace layouts
