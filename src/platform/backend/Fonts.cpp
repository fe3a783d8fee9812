#include "Fonts.h"
#include <cstdlib>
#include <string>
#include "../core/Log.h"

namespace eng {

Fonts::Fonts() : ready_(TTF_Init() == 0) {}

Fonts::~Fonts() {
    for (auto& [k, f] : open_) TTF_CloseFont(f);
    if (ready_) TTF_Quit();
}

TTF_Font* Fonts::get(int pixelSize, bool bold) {
    if (!ready_ || pixelSize < 1) return nullptr;
    auto key = std::make_pair(pixelSize, bold);
    if (auto it = open_.find(key); it != open_.end()) return it->second;
    if (open_.size() >= kMaxOpen) {
        for (auto& [k, f] : open_) TTF_CloseFont(f);
        open_.clear();
    }
    const char* dir = std::getenv("LS_FONTS");
    std::string path = std::string(dir && dir[0] ? dir : LS_FONT_DIR) + (bold ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf");
    TTF_Font* f = TTF_OpenFont(path.c_str(), pixelSize);
    if (!f) {
        if (!warned_) Log::warning("Font " + path + " could not be opened: " + TTF_GetError());
        warned_ = true;
        return nullptr;
    }
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    open_[key] = f;
    return f;
}

}  // namespace eng
