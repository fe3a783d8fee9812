// SPDX-License-Identifier: MIT
#pragma once
// Painted sprites, and the first frame's lines of text, kept on disk between runs, so that a
// second start loads its pictures instead of painting them again. One file a picture, packed
// with LZ4 together with where it is clear, solid or partly clear, and checked before use:
// its name and size, the build that painted it (any change to the program's code gives
// another build, and the file is painted again) and a checksum of the whole file; anything
// that does not match, or is not a regular file, is painted and rewritten.
// Files are written on a thread of their own once the first frame is up, each whole under a
// temporary name and then renamed, so a run that ends mid-write leaves no damaged file.
#include <initializer_list>
#include <string>
#include "Image.h"

namespace eng {

class ArtCache {
public:
    // $XDG_CACHE_HOME/ludo-snakes/art/, else ~/.cache/ludo-snakes/art/; empty when neither is known.
    static std::string defaultFolder();
    // Uses `folder` (created when missing); an empty one turns the cache off. Off by default.
    // `shipped`, when given, holds the art the game was built with: read before `folder`,
    // never written.
    static void open(const std::string& folder, const std::string& shipped = "");
    // Writes what is still queued, then turns the cache off.
    static void close();
    static bool isOpen();

    // Fills `img` (its size already set) with the pixels cached for the sprite `name`, when a
    // sound file of this build holds them; false otherwise, `img` untouched.
    static bool load(const std::string& name, Image& img);
    // Queues freshly painted pixels for writing.
    static void store(const std::string& name, const Image& img);

    // Pictures whose size is known only once made (lines of text), kept for the first frame
    // alone: looked up and stored only while the cache is open and the first frame is not yet
    // up, so the folder holds what a start shows first, never all a session goes on to show.
    static bool takesEarly();
    // The name such a picture is kept under: its kind, what it was made from (a sprite's name,
    // a line of text with the faces that draw it) and the numbers it was made with.
    static std::string madeName(const char* kind, const std::string& from, std::initializer_list<int> numbers);
    static bool loadEarly(const std::string& name, Image& img);  // `img` replaced when found
    static void storeEarly(const std::string& name, const Image& img);
    // Lets the queued writes go ahead: the first frame is on screen.
    static void startWriting();
    // Waits until every queued write is done (tests).
    static void flush();

    // Pictures read from the cache since the start.
    static long loads();
    // The file that holds (or would hold) the sprite `name` in the writable folder.
    static std::string fileFor(const std::string& name);
};

}  // namespace eng
