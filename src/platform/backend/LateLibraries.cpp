// SPDX-License-Identifier: MIT
#include "LateLibraries.h"
#include "../core/LateLibrary.h"

namespace eng {

const MixerLibrary* MixerLibrary::get(std::string& why) {
    static const LateLoaded<MixerLibrary> m =
        loadLate<MixerLibrary>("libSDL2_mixer-2.0.so.0", [](LibraryBinder& l, MixerLibrary& f) {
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
    why = m.error;
    return m.ok ? &m.lib : nullptr;
}

const ImageLibrary* ImageLibrary::get(std::string& why) {
    static const LateLoaded<ImageLibrary> i = loadLate<ImageLibrary>(
        "libSDL2_image-2.0.so.0", [](LibraryBinder& l, ImageLibrary& f) { l.bind(f.SavePNG_RW, "IMG_SavePNG_RW"); });
    why = i.error;
    return i.ok ? &i.lib : nullptr;
}

const TextLibrary* TextLibrary::get(std::string& why) {
    static const LateLoaded<TextLibrary> t =
        loadLate<TextLibrary>("libSDL2_ttf-2.0.so.0", [](LibraryBinder& l, TextLibrary& f) {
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
    static const LateLoaded<FontconfigLibrary> c =
        loadLate<FontconfigLibrary>("libfontconfig.so.1", [](LibraryBinder& l, FontconfigLibrary& f) {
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
