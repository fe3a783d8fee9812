#include "Kit.h"

namespace layouts {

void MENU_Snake() { kit::camera(); }

}  // namespace layouts
