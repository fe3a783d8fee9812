// SPDX-License-Identifier: MIT
#pragma once
// SDL_mixer, SDL_image, SDL_ttf and fontconfig, loaded the first time they are needed instead
// of at start-up: with their codecs and text shapers they bring some fifty shared libraries,
// more than the rest of the program, and the first screen needs none of them (its lines of text
// come from the art cache). Null when the library or one of its functions is missing.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>
#include <string>

namespace eng {

struct MixerLibrary {
    decltype(&Mix_OpenAudioDevice) OpenAudioDevice;
    decltype(&Mix_AllocateChannels) AllocateChannels;
    decltype(&Mix_HaltChannel) HaltChannel;
    decltype(&Mix_FreeChunk) FreeChunk;
    decltype(&Mix_CloseAudio) CloseAudio;
    decltype(&Mix_QuickLoad_RAW) QuickLoad_RAW;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed;
    decltype(&Mix_Volume) Volume;
    decltype(&Mix_Playing) Playing;
    decltype(&Mix_MasterVolume) MasterVolume;
    decltype(&Mix_Pause) Pause;
    decltype(&Mix_Resume) Resume;
    // Loaded once, on whichever thread asks first; `why` says what failed.
    static const MixerLibrary* get(std::string& why);
};

struct ImageLibrary {
    decltype(&IMG_SavePNG_RW) SavePNG_RW;
    static const ImageLibrary* get(std::string& why);
};

struct TextLibrary {
    decltype(&TTF_Init) Init;
    decltype(&TTF_Quit) Quit;
    decltype(&TTF_OpenFontRW) OpenFontRW;
    decltype(&TTF_CloseFont) CloseFont;
    decltype(&TTF_SetFontHinting) SetFontHinting;
    decltype(&TTF_FontHeight) FontHeight;
    decltype(&TTF_RenderUTF8_Blended) RenderUTF8_Blended;
    static const TextLibrary* get(std::string& why);
};

struct FontconfigLibrary {
    decltype(&FcInitLoadConfigAndFonts) InitLoadConfigAndFonts;
    decltype(&FcConfigDestroy) ConfigDestroy;
    decltype(&FcNameParse) NameParse;
    decltype(&FcConfigSubstitute) ConfigSubstitute;
    decltype(&FcDefaultSubstitute) DefaultSubstitute;
    decltype(&FcFontMatch) FontMatch;
    decltype(&FcPatternGetString) PatternGetString;
    decltype(&FcPatternDestroy) PatternDestroy;
    static const FontconfigLibrary* get(std::string& why);
};

}  // namespace eng
