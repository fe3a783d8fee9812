// SPDX-License-Identifier: MIT
#pragma once
// The game's two faces (regular and bold) opened at the pixel sizes asked for: "DejaVu Sans" as
// fontconfig finds it, or the files in $LS_FONTS. The text library is loaded with the first line
// drawn; a start whose lines all come from the art cache never loads it.
#include <SDL_ttf.h>
#include <array>
#include <future>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace eng {

struct TextLibrary;

class Fonts {
public:
    // Where the faces' answers are kept between runs (fontconfig's match, the text libraries'
    // files): `folder` read and written, `shipped` read when `folder` holds none. Empty: nothing
    // is kept. Takes effect for the Fonts made after it.
    static void keepAnswersIn(const std::string& folder, const std::string& shipped = "");
    // fontconfig looked up since the start (tests).
    static long lookups();

    Fonts();
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    TTF_Font* get(int pixelSize, bool bold);  // null when the face cannot be opened
    int height(TTF_Font* f) const;
    SDL_Surface* render(TTF_Font* f, const std::string& utf8, SDL_Color c) const;  // null on failure
    // What a line's pixels depend on besides the program and its text: each face's file and
    // the libraries that draw it, by path, size and time of change.
    const std::string& identity();
    // The file of a face: in $LS_FONTS when set, else fontconfig's match for "DejaVu Sans";
    // "" when there is no font at all.
    const std::string& path(bool bold);

private:
    // Each face's file is mapped into memory once: every size opened from it, and every glyph
    // read, is then a look into memory rather than seeks and reads through a file stream.
    struct File {
        void* data = nullptr;
        size_t size = 0;
    };
    const File* file(bool bold);
    const TextLibrary* library();  // loaded and started at the first call; null when missing
    void remember() const;

    // Sizes follow the window; a resize drag would otherwise keep every size it passed.
    static constexpr size_t kMaxOpen = 24;
    std::map<std::pair<int, bool>, TTF_Font*> open_;
    std::map<bool, File> files_;
    std::future<std::array<std::string, 2>> lookup_;  // regular, bold
    std::array<std::string, 2> paths_;
    std::vector<std::string> libraries_;  // the text libraries' files, as the last load found them
    std::string identity_;
    const TextLibrary* ttf_ = nullptr;
    bool tried_ = false, warned_ = false;
    bool facesRecalled_ = false, librariesRecalled_ = false;
};

}  // namespace eng
