#include "Application.h"

namespace eng {

void Application::quit() { quitRequested = true; }

}  // namespace eng
