// SPDX-License-Identifier: MIT
// Draws the game's icon into an icon-theme tree at build time: DIR/NxN/apps/ludo-snakes.png for
// every installed size. The picture comes from the game's own art code, so the repository holds
// no binary assets.
#include <filesystem>
#include <iostream>
#include <string>
#include "frontend/AppIcon.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: ludo-snakes-icons DIR\n";
        return 2;
    }
    for (int size : frontend::kIconSizes) {
        const std::string n = std::to_string(size);
        const std::filesystem::path dir = std::filesystem::path(argv[1]) / (n + "x" + n) / "apps";
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        const eng::FileResult saved = eng::savePng(frontend::appIcon(size), (dir / "ludo-snakes.png").string());
        if (!saved.ok) {
            std::cerr << "ludo-snakes-icons: " << saved.error << "\n";
            return 1;
        }
    }
    return 0;
}
