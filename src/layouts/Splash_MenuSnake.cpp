#include "Kit.h"

namespace layouts {

void Splash_MenuSnake() { kit::camera(); }

}  // namespace layouts
