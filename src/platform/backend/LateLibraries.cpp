// SPDX-License-Identifier: MIT
#include "LateLibraries.h"
#include <dlfcn.h>

namespace eng {

namespace {

// Opens shared libraries at run time and fills tables of function pointers from them. Each get()
// keeps its result in a function-local static, so load() runs once per library, on the first
// caller's thread while others wait, and a failure is kept like a success, with no second try.
// Loader carries the handle and the first missing name through the bind calls. From these load()
// makes a Loaded, and get() hands out its table only when every function was found.
struct Loader {
    void* handle = nullptr;
    std::string missing;  // the first function not found
    // F is deduced from the table's field, so the cast gives the pointer its declared type. The
    // name is a plain string the compiler cannot check against the field: keep the two in step.
    template <class F>
    void bind(F& fn, const char* name) {
        fn = reinterpret_cast<F>(dlsym(handle, name));
        // Binding goes on after a miss, so a refused table may still be partly filled.
        if (!fn && missing.empty()) missing = name;
    }
};

template <class Lib>
struct Loaded {
    Lib lib{};
    bool ok = false;
    std::string error;
};

// The library is never closed: its functions stay valid for the rest of the run.
template <class Lib, class Bind>
Loaded<Lib> load(const char* file, Bind bindAll) {
    Loaded<Lib> out;
    Loader l;
    // RTLD_NOW resolves the library's symbols here, so an unresolved one fails the load rather
    // than a later call.
    l.handle = dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (!l.handle) {
        // dlerror() may return null, which must not reach a std::string.
        const char* e = dlerror();
        out.error = e ? e : std::string(file) + " not found";
        return out;
    }
    bindAll(l, out.lib);
    out.ok = l.missing.empty();
    if (!out.ok) out.error = std::string(file) + " has no " + l.missing;
    return out;
}

}  // namespace

const MixerLibrary* MixerLibrary::get(std::string& why) {
    static const Loaded<MixerLibrary> m = load<MixerLibrary>("libSDL2_mixer-2.0.so.0", [](Loader& l, MixerLibrary& f) {
        l.bind(f.OpenAudioDevice, "Mix_OpenAudioDevice");
        l.bind(f.AllocateChannels, "Mix_AllocateChannels");
        l.bind(f.HaltChannel, "Mix_HaltChannel");
        l.bind(f.FreeChunk, "Mix_FreeChunk");
        l.bind(f.CloseAudio, "Mix_CloseAudio");
        l.bind(f.QuickLoad_RAW, "Mix_QuickLoad_RAW");
        l.bind(f.PlayChannelTimed, "Mix_PlayChannelTimed");
        l.bind(f.Volume, "Mix_Volume");
        l.bind(f.Playing, "Mix_Playing");
        l.bind(f.MasterVolume, "Mix_MasterVolume");
        l.bind(f.Pause, "Mix_Pause");
        l.bind(f.Resume, "Mix_Resume");
    });
    // Written on every call: emptied after a good load, the stored message after a failed one.
    why = m.error;
    return m.ok ? &m.lib : nullptr;
}

const ImageLibrary* ImageLibrary::get(std::string& why) {
    static const Loaded<ImageLibrary> i = load<ImageLibrary>(
        "libSDL2_image-2.0.so.0", [](Loader& l, ImageLibrary& f) { l.bind(f.SavePNG_RW, "IMG_SavePNG_RW"); });
    why = i.error;
    return i.ok ? &i.lib : nullptr;
}

const TextLibrary* TextLibrary::get(std::string& why) {
    static const Loaded<TextLibrary> t = load<TextLibrary>("libSDL2_ttf-2.0.so.0", [](Loader& l, TextLibrary& f) {
        l.bind(f.Init, "TTF_Init");
        l.bind(f.Quit, "TTF_Quit");
        l.bind(f.OpenFontRW, "TTF_OpenFontRW");
        l.bind(f.CloseFont, "TTF_CloseFont");
        l.bind(f.SetFontHinting, "TTF_SetFontHinting");
        l.bind(f.FontHeight, "TTF_FontHeight");
        l.bind(f.RenderUTF8_Blended, "TTF_RenderUTF8_Blended");
    });
    why = t.error;
    return t.ok ? &t.lib : nullptr;
}

const FontconfigLibrary* FontconfigLibrary::get(std::string& why) {
    static const Loaded<FontconfigLibrary> c =
        load<FontconfigLibrary>("libfontconfig.so.1", [](Loader& l, FontconfigLibrary& f) {
            l.bind(f.InitLoadConfigAndFonts, "FcInitLoadConfigAndFonts");
            l.bind(f.ConfigDestroy, "FcConfigDestroy");
            l.bind(f.NameParse, "FcNameParse");
            l.bind(f.ConfigSubstitute, "FcConfigSubstitute");
            l.bind(f.DefaultSubstitute, "FcDefaultSubstitute");
            l.bind(f.FontMatch, "FcFontMatch");
            l.bind(f.PatternGetString, "FcPatternGetString");
            l.bind(f.PatternDestroy, "FcPatternDestroy");
        });
    why = c.error;
    return c.ok ? &c.lib : nullptr;
}

}  // namespace eng
