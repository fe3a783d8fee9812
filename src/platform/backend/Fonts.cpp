// SPDX-License-Identifier: MIT
#include "Fonts.h"
#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <link.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>
#include "../core/Log.h"

namespace eng {

namespace {

// The file of `face` that fontconfig picks (the nearest it has), wherever the distribution keeps
// it; "" when it knows no font at all.
std::string matched(FcConfig* config, const char* face) {
    std::string file;
    FcPattern* want = FcNameParse(reinterpret_cast<const FcChar8*>(face));
    FcConfigSubstitute(config, want, FcMatchPattern);
    FcDefaultSubstitute(want);
    FcResult result = FcResultNoMatch;
    if (FcPattern* found = FcFontMatch(config, want, &result)) {
        FcChar8* name = nullptr;
        if (FcPatternGetString(found, FC_FILE, 0, &name) == FcResultMatch && name)
            file = reinterpret_cast<const char*>(name);
        FcPatternDestroy(found);
    }
    FcPatternDestroy(want);
    return file;
}

std::array<std::string, 2> findFaces() {
    if (const char* dir = std::getenv("LS_FONTS"); dir && dir[0])
        return {std::string(dir) + "/DejaVuSans.ttf", std::string(dir) + "/DejaVuSans-Bold.ttf"};
    std::array<std::string, 2> faces;
    if (FcConfig* config = FcInitLoadConfigAndFonts()) {
        faces = {matched(config, "DejaVu Sans"), matched(config, "DejaVu Sans:bold")};
        FcConfigDestroy(config);
    }
    return faces;
}

}  // namespace

// Reading fontconfig's configuration costs more than the rest of a start's first frame: it
// runs beside the start and the first line of text waits for it.
Fonts::Fonts() : lookup_(std::async(std::launch::async, findFaces)), ready_(TTF_Init() == 0) {}

Fonts::~Fonts() {
    for (auto& [k, f] : open_) TTF_CloseFont(f);
    for (auto& [bold, f] : files_)
        if (f.data) munmap(f.data, f.size);
    if (ready_) TTF_Quit();
}

const std::string& Fonts::path(bool bold) {
    if (lookup_.valid()) paths_ = lookup_.get();
    return paths_[bold];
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
    const std::string& path = Fonts::path(bold);
    std::string why;
    const int fd = path.empty() ? -1 : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (path.empty()) {
        why = "fontconfig knows no font";
    } else if (fd < 0 || ::fstat(fd, &st) != 0) {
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
        Log::warning("No font to draw text with (" + (path.empty() ? "DejaVu Sans" : path) + ": " + why +
                     "); the game plays without text. Install fonts-dejavu-core, or set LS_FONTS to a folder "
                     "holding DejaVuSans.ttf and DejaVuSans-Bold.ttf");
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
