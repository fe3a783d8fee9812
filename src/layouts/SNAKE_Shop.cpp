#include "Kit.h"

namespace layouts {

void SNAKE_Shop() { kit::camera(); }

}  // namespace layouts
