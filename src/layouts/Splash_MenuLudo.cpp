#include "Kit.h"

namespace layouts {

void Splash_MenuLudo() { kit::camera(); }

}  // namespace layouts
