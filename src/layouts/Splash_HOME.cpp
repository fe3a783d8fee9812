#include "Kit.h"

namespace layouts {

void Splash_HOME() { kit::camera(); }

}  // namespace layouts
