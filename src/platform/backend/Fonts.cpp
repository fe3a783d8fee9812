// SPDX-License-Identifier: MIT
#include "Fonts.h"
#include <fcntl.h>
#include <link.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <vector>
#include "../core/Log.h"
#include "../storage/SafeFile.h"
#include "LateLibraries.h"

namespace eng {

namespace {

// The file of `face` that fontconfig picks (the nearest it has), wherever the distribution keeps
// it; "" when it knows no font at all.
std::string matched(const FontconfigLibrary& fc, FcConfig* config, const char* face) {
    std::string file;
    FcPattern* want = fc.NameParse(reinterpret_cast<const FcChar8*>(face));
    fc.ConfigSubstitute(config, want, FcMatchPattern);
    fc.DefaultSubstitute(want);
    FcResult result = FcResultNoMatch;
    if (FcPattern* found = fc.FontMatch(config, want, &result)) {
        FcChar8* name = nullptr;
        if (fc.PatternGetString(found, FC_FILE, 0, &name) == FcResultMatch && name)
            file = reinterpret_cast<const char*>(name);
        fc.PatternDestroy(found);
    }
    fc.PatternDestroy(want);
    return file;
}

std::atomic<long> g_lookups{0};

std::array<std::string, 2> findFaces() {
    if (const char* dir = std::getenv("LS_FONTS"); dir && dir[0])
        return {std::string(dir) + "/DejaVuSans.ttf", std::string(dir) + "/DejaVuSans-Bold.ttf"};
    ++g_lookups;
    std::array<std::string, 2> faces;
    std::string why;
    const FontconfigLibrary* fc = FontconfigLibrary::get(why);
    if (!fc) return faces;  // no font at all: said where a face is opened
    if (FcConfig* config = fc->InitLoadConfigAndFonts()) {
        faces = {matched(*fc, config, "DejaVu Sans"), matched(*fc, config, "DejaVu Sans:bold")};
        fc->ConfigDestroy(config);
    }
    return faces;
}

std::string& answersFolder() {
    static std::string folder;
    return folder;
}
std::string& shippedAnswers() {
    static std::string folder;
    return folder;
}
constexpr const char* kAnswers = "faces";
constexpr const char* kAnswersMagic = "ludo-snakes faces 1";

std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// A file or folder by its identity and time of change, "-" when there is none.
std::string stamp(const std::string& path) {
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return "-";
    char nanoseconds[16];
    std::snprintf(nanoseconds, sizeof nanoseconds, ".%09ld", long(st.st_mtim.tv_nsec));
    return std::to_string(st.st_ino) + ':' + std::to_string(st.st_size) + ':' + std::to_string(st.st_mtim.tv_sec) +
           nanoseconds;
}

// What fontconfig's match depends on besides its code: the settings it reads (its own and the
// user's) and every folder of fonts it scans, which change when fonts come or go; any change
// is a new look-up. Not its caches: a run that finds one stale rewrites it, which says nothing
// of the answer. By what each is, not where, so that a run with another, equally missing,
// folder of the user's gets the same answer.
std::string fontconfigWitness() {
    const std::string home = env("HOME");
    auto xdg = [&](const char* name, const char* fallback) {
        const std::string v = env(name);
        return !v.empty() && v[0] == '/' ? v : home.empty() ? std::string() : home + fallback;
    };
    const std::string config = xdg("XDG_CONFIG_HOME", "/.config"), data = xdg("XDG_DATA_HOME", "/.local/share");
    std::string w;
    for (const char* name : {"LS_FONTS", "FONTCONFIG_FILE", "FONTCONFIG_PATH", "FONTCONFIG_SYSROOT"})
        w += env(name) + '\x1f';
    const std::string file = env("FONTCONFIG_FILE");
    for (const std::string& path :
         {file.empty() ? std::string("/etc/fonts/fonts.conf") : file, std::string("/etc/fonts/conf.d"),
          std::string("/etc/fonts/local.conf"), config + "/fontconfig", config + "/fontconfig/fonts.conf",
          config + "/fontconfig/conf.d", home + "/.fonts.conf", home + "/.fonts.conf.d"})
        w += stamp(path) + ' ';
    for (const std::string& root :
         {std::string("/usr/share/fonts"), std::string("/usr/local/share/fonts"), data + "/fonts", home + "/.fonts"}) {
        w += stamp(root) + ' ';
        std::error_code ec;
        for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            if (it->is_directory(ec)) w += stamp(it->path().string()) + ' ';
    }
    return w;
}

// Where the loader looks for the text libraries besides the system's own places.
std::string loaderWitness() { return env("LD_LIBRARY_PATH"); }

// The files of the text library and the libraries it draws with, as loaded now.
std::vector<std::string> loadedTextLibraries() {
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
    // In the order of their names, not of loading: fontconfig, when it was asked, brings
    // FreeType in first.
    std::sort(libraries.begin(), libraries.end());
    return libraries;
}

// The answers a run kept: the faces fontconfig matched, and the text libraries' files, each
// with what it was true for. Written whole under a temporary name and renamed; a file cut
// short (no end line) or of another layout is no answer.
struct Answers {
    std::string fontconfig;
    std::array<std::string, 2> faces;
    std::string loader;
    std::vector<std::string> libraries;
};

bool readAnswers(const std::string& folder, Answers& a) {
    if (folder.empty()) return false;
    const int fd = openRegularFile((std::filesystem::path(folder) / kAnswers).string());
    if (fd < 0) return false;
    std::string text;
    char buf[4096];
    for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0 && text.size() < (1u << 16);) text.append(buf, size_t(n));
    ::close(fd);
    std::istringstream in(text);
    std::string line;
    if (!std::getline(in, line) || line != kAnswersMagic) return false;
    if (!std::getline(in, a.fontconfig) || !std::getline(in, a.faces[0]) || !std::getline(in, a.faces[1]) ||
        !std::getline(in, a.loader))
        return false;
    while (std::getline(in, line)) {
        if (line == "end") return true;
        a.libraries.push_back(line);
    }
    return false;
}

void writeAnswers(const std::string& folder, const Answers& a) {
    std::string text = std::string(kAnswersMagic) + '\n' + a.fontconfig + '\n' + a.faces[0] + '\n' + a.faces[1] + '\n' +
                       a.loader + '\n';
    for (const std::string& l : a.libraries) text += l + '\n';
    text += "end\n";
    for (const std::string& field : {a.faces[0], a.faces[1], a.loader, a.fontconfig})
        if (field.find('\n') != std::string::npos) return;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // A cache: no sync, so a first start waits on no disk; a file cut short is no answer.
    writeFileWhole((std::filesystem::path(folder) / kAnswers).string(), text.data(), text.size(), false);
}

}  // namespace

void Fonts::keepAnswersIn(const std::string& folder, const std::string& shipped) {
    answersFolder() = folder;
    shippedAnswers() = shipped;
}

long Fonts::lookups() { return g_lookups; }

// Reading fontconfig's configuration costs more than the rest of a start's first frame: it is
// remembered between runs, and when it must be read it runs beside the start and the first
// line of text waits for it.
Fonts::Fonts() {
    Answers kept;
    const bool found = readAnswers(answersFolder(), kept) || readAnswers(shippedAnswers(), kept);
    if (found && kept.fontconfig == fontconfigWitness() && stamp(kept.faces[0]) != "-" && stamp(kept.faces[1]) != "-") {
        paths_ = kept.faces;
        facesRecalled_ = true;
    } else {
        lookup_ = std::async(std::launch::async, findFaces);
    }
    if (found && kept.loader == loaderWitness() && !kept.libraries.empty()) {
        libraries_ = kept.libraries;
        librariesRecalled_ = true;
    }
}

Fonts::~Fonts() {
    if (lookup_.valid()) lookup_.wait();
    for (auto& [k, f] : open_) ttf_->CloseFont(f);
    for (auto& [bold, f] : files_)
        if (f.data) munmap(f.data, f.size);
    if (ttf_) ttf_->Quit();
}

const TextLibrary* Fonts::library() {
    if (tried_) return ttf_;
    tried_ = true;
    std::string why;
    const TextLibrary* t = TextLibrary::get(why);
    if (!t || t->Init() != 0) {
        Log::warning("The text library could not be started (" + (t ? std::string(SDL_GetError()) : why) +
                     "); the game plays without text");
        warned_ = true;
        return nullptr;
    }
    ttf_ = t;
    // The libraries as loaded are the truth; a kept list that differs is put right for the next run.
    if (std::vector<std::string> loaded = loadedTextLibraries(); loaded != libraries_) {
        const bool wasKept = librariesRecalled_;
        libraries_ = std::move(loaded);
        librariesRecalled_ = false;
        if (wasKept) remember();
    }
    return ttf_;
}

void Fonts::remember() const {
    if (answersFolder().empty()) return;
    writeAnswers(answersFolder(), {fontconfigWitness(), paths_, loaderWitness(), libraries_});
}

int Fonts::height(TTF_Font* f) const { return ttf_ ? ttf_->FontHeight(f) : 0; }

SDL_Surface* Fonts::render(TTF_Font* f, const std::string& utf8, SDL_Color c) const {
    return ttf_ ? ttf_->RenderUTF8_Blended(f, utf8.c_str(), c) : nullptr;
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
    // Without a kept list the libraries are loaded to be found, as drawing a line would.
    const bool fresh = !facesRecalled_ || !librariesRecalled_;
    if (!librariesRecalled_) library();
    for (const auto& l : libraries_) describe(l);
    if (fresh && !libraries_.empty()) remember();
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
    if (pixelSize < 1 || !library()) return nullptr;
    auto key = std::make_pair(pixelSize, bold);
    if (auto it = open_.find(key); it != open_.end()) return it->second;
    if (open_.size() >= kMaxOpen) {
        for (auto& [k, f] : open_) ttf_->CloseFont(f);
        open_.clear();
    }
    const File* face = file(bold);
    if (!face) return nullptr;
    TTF_Font* f = ttf_->OpenFontRW(SDL_RWFromConstMem(face->data, int(face->size)), 1, pixelSize);
    if (!f) {
        if (!warned_) Log::warning(std::string("Font could not be opened: ") + SDL_GetError());
        warned_ = true;
        return nullptr;
    }
    ttf_->SetFontHinting(f, TTF_HINTING_LIGHT);
    open_[key] = f;
    return f;
}

}  // namespace eng
