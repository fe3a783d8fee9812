#include "Kit.h"

namespace layouts {

void HOME() { kit::camera(); }

}  // namespace layouts
