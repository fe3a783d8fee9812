// SPDX-License-Identifier: MIT
#include "Fonts.h"
#include <fcntl.h>
#include <link.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>
#include "../core/Log.h"

namespace eng {

Fonts::Fonts() : ready_(TTF_Init() == 0) {}

Fonts::~Fonts() {
    for (auto& [k, f] : open_) TTF_CloseFont(f);
    for (auto& [bold, f] : files_)
        if (f.data) munmap(f.data, f.size);
    if (ready_) TTF_Quit();
}

std::string Fonts::path(bool bold) {
    const char* dir = std::getenv("LS_FONTS");
    return std::string(dir && dir[0] ? dir : LS_FONT_DIR) + (bold ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf");
}

const std::string& Fonts::identity() {
    if (!identity_.empty()) return identity_;
    auto describe = [this](const std::string& file) {
        struct stat st {};
        identity_ += file;
        if (::stat(file.c_str(), &st) == 0)
            for (long long v : {(long long)st.st_size, (long long)st.st_mtim.tv_sec, (long long)st.st_mtim.tv_nsec}) {
                identity_ += ':';
                identity_ += std::to_string(v);
            }
        identity_ += ';';
    };
    describe(path(false));
    describe(path(true));
    std::vector<std::string> libraries;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            const std::string name = info->dlpi_name ? info->dlpi_name : "";
            for (const char* drawer : {"libSDL2_ttf", "libfreetype", "libharfbuzz"})
                if (name.find(drawer) != std::string::npos)
                    static_cast<std::vector<std::string>*>(out)->push_back(name);
            return 0;
        },
        &libraries);
    for (const auto& l : libraries) describe(l);
    return identity_;
}

const Fonts::File* Fonts::file(bool bold) {
    if (auto it = files_.find(bold); it != files_.end()) return it->second.data ? &it->second : nullptr;
    File& f = files_[bold];
    const std::string path = Fonts::path(bold);
    std::string why;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0) {
        why = std::strerror(errno);
    } else if (st.st_size <= 0) {
        why = "empty file";
    } else {
        void* data = mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (data == MAP_FAILED)
            why = std::strerror(errno);
        else
            f = {data, size_t(st.st_size)};
    }
    if (fd >= 0) ::close(fd);
    if (!f.data && !warned_) {
        Log::warning("Font " + path + " could not be opened: " + why);
        warned_ = true;
    }
    return f.data ? &f : nullptr;
}

TTF_Font* Fonts::get(int pixelSize, bool bold) {
    if (!ready_ || pixelSize < 1) return nullptr;
    auto key = std::make_pair(pixelSize, bold);
    if (auto it = open_.find(key); it != open_.end()) return it->second;
    if (open_.size() >= kMaxOpen) {
        for (auto& [k, f] : open_) TTF_CloseFont(f);
        open_.clear();
    }
    const File* face = file(bold);
    if (!face) return nullptr;
    TTF_Font* f = TTF_OpenFontRW(SDL_RWFromConstMem(face->data, int(face->size)), 1, pixelSize);
    if (!f) {
        if (!warned_) Log::warning(std::string("Font could not be opened: ") + TTF_GetError());
        warned_ = true;
        return nullptr;
    }
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    open_[key] = f;
    return f;
}

}  // namespace eng
