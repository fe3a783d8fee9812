#pragma once
// The game's two faces (regular and bold) opened at the pixel sizes asked for.
#include <map>
#include <utility>
#include <SDL_ttf.h>

namespace eng {

class Fonts {
public:
    Fonts();
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    TTF_Font* get(int pixelSize, bool bold);  // null when the face cannot be opened

private:
    // Sizes follow the window; a resize drag would otherwise keep every size it passed.
    static constexpr size_t kMaxOpen = 24;
    std::map<std::pair<int, bool>, TTF_Font*> open_;
    bool ready_ = false, warned_ = false;
};

}  // namespace eng
