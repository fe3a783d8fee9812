#include "Kit.h"

namespace layouts {

void FillBarHome() { kit::camera(); }

}  // namespace layouts
