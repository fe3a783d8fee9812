// SPDX-License-Identifier: MIT
#pragma once
// The game's two faces (regular and bold) opened at the pixel sizes asked for.
#include <SDL_ttf.h>
#include <map>
#include <string>
#include <utility>

namespace eng {

class Fonts {
public:
    Fonts();
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    TTF_Font* get(int pixelSize, bool bold);  // null when the face cannot be opened
    // What a line's pixels depend on besides the program and its text: each face's file and
    // the libraries that draw it, by path, size and time of change.
    const std::string& identity();

private:
    // Each face's file is mapped into memory once: every size opened from it, and every glyph
    // read, is then a look into memory rather than seeks and reads through a file stream.
    struct File {
        void* data = nullptr;
        size_t size = 0;
    };
    static std::string path(bool bold);
    const File* file(bool bold);

    // Sizes follow the window; a resize drag would otherwise keep every size it passed.
    static constexpr size_t kMaxOpen = 24;
    std::map<std::pair<int, bool>, TTF_Font*> open_;
    std::map<bool, File> files_;
    std::string identity_;
    bool ready_ = false, warned_ = false;
};

}  // namespace eng
