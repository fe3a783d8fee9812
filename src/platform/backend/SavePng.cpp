// SPDX-License-Identifier: MIT
// PNG files from images, written whole or not at all: a temp file renamed over the target.
#include <filesystem>
#include <system_error>
#include "../render/Image.h"
#include "LateLibraries.h"

namespace eng {

bool savePng(const Image& img, const std::string& path) {
    if (img.empty() || img.pixels.size() != size_t(img.width) * size_t(img.height)) return false;
    std::string why;
    const ImageLibrary* lib = ImageLibrary::get(why);
    if (!lib) return false;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(img.pixels.data()), img.width, img.height,
                                                        32, img.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    std::string tmp = path + ".tmp";
    bool ok = lib->SavePNG(s, tmp.c_str()) == 0;
    SDL_FreeSurface(s);
    std::error_code ec;
    if (ok) std::filesystem::rename(tmp, path, ec);
    if (!ok || ec) {
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return true;
}

}  // namespace eng
