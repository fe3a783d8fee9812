// SPDX-License-Identifier: MIT
#include "ShareSheet.h"
#include <cstdlib>
#include <filesystem>
#include "../core/Engine.h"
#include "../core/Json.h"
#include "../core/Log.h"
#include "../render/UI.h"
#include "Outbox.h"
#include "Overlay.h"

namespace eng {

namespace {

namespace fs = std::filesystem;

// Records each share request and, when a view is installed, shows it as a sheet over the dimmed
// game. The sheet offers to copy the text, to save the picture if there is one, and to close. Its
// buttons act later, after the request may be gone, so they hold copies of what they need. Saving
// copies the file into the user's pictures folder and reports the result in the log.
std::unique_ptr<ShareSheet::View> g_view;

fs::path picturesFolder() {
    // Only an absolute path is taken; an unset or relative one falls through to Pictures under
    // HOME, and without HOME to the working directory.
    if (const char* x = std::getenv("XDG_PICTURES_DIR"); x && x[0] == '/') return x;
    if (const char* home = std::getenv("HOME"); home && home[0]) return fs::path(home) / "Pictures";
    return fs::current_path();
}

void savePicture(const std::string& from) {
    std::error_code ec;
    const fs::path folder = picturesFolder();
    fs::create_directories(folder, ec);
    // Only the file name is kept, so the source's folders are not rebuilt. A picture of the same
    // name already there is overwritten.
    const fs::path to = folder / fs::path(from).filename();
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
    // copy_file sets ec anew, so this tests the copy alone; a folder that could not be made shows
    // up here as a failed copy.
    if (ec)
        Log::warning("Could not save the picture to " + to.string() + ": " + ec.message());
    else
        Log::info("Picture saved to " + to.string());
}

// Breaks the text into lines of at most `width` characters, at spaces where it can: a long
// link would otherwise run off both edges of the sheet.
std::string wrapped(const std::string& text, size_t width) {
    std::string out, line;
    auto flush = [&] {
        if (!out.empty()) out += '\n';
        out += line;
        line.clear();
    };
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '\n') {
            flush();
            ++i;
            continue;
        }
        size_t end = text.find_first_of(" \n", i);
        if (end == std::string::npos) end = text.size();
        std::string word = text.substr(i, end - i);
        // A space is consumed with its word, but a newline is left for the next round, which ends
        // the line there.
        i = end < text.size() && text[end] == ' ' ? end + 1 : end;
        // A word wider than a line is cut into full lines and its rest goes on as a normal word.
        // With width 5, "ab cdefghij k" becomes "ab", "cdefg" and "hij k".
        while (word.size() > width) {
            if (!line.empty()) flush();
            line = word.substr(0, width);
            word.erase(0, width);
            flush();
        }
        // The 1 is the joining space: "hij" and "k" need 3 + 1 + 1 = 5, which still fits a width
        // of 5.
        if (!line.empty() && line.size() + 1 + word.size() > width) flush();
        line += (line.empty() ? "" : " ") + word;
    }
    if (!line.empty()) flush();
    return out;
}

class ShareSheetOverlay : public ShareSheet::View {
public:
    void show(const ShareRequest& r) override {
        if (GameObject* old = Engine::get().find("__share__")) Engine::get().destroy(old);
        GameObject& root = overlay::canvas("__share__", 1050);
        // Covers the whole screen and catches touches, so the game behind cannot be pressed while
        // the sheet is open.
        overlay::panel(root, "Dim", {0, 0, 0}, {540, 864}, {0, 0, 0, 0.55f}, true);
        // Centred at -182 with a height of 500, the sheet spans -432 to 68, which leaves the space
        // above it for the preview.
        GameObject& sheet = overlay::panel(root, "Sheet", {0, -182, 0}, {540, 500}, {0.97f, 0.97f, 0.98f, 1}, true);
        const Color ink{0.15f, 0.15f, 0.2f, 1};
        overlay::label(sheet, "Chooser", r.chooser, {0, 215, 0}, {500, 40}, 28, ink).get<UIText>()->bold = true;
        overlay::label(sheet, "Subject", r.subject, {0, 170, 0}, {500, 32}, 22, ink);
        overlay::label(sheet, "Message", wrapped(r.text, 46), {0, 60, 0}, {500, 180}, 18, {0.3f, 0.3f, 0.36f, 1});
        if (r.preview) {
            // Above the sheet, over the dimmed game: what is being shared.
            GameObject& p = overlay::panel(root, "Preview", {0, 250, 0}, {320, 320}, {0, 0, 0, 0}, false);
            auto& img = *p.get<UIImage>();
            img.sprite = r.preview;
            // The panel was made fully transparent; opaque white lets the picture show in its own
            // colours.
            img.color = {1, 1, 1, 1};
            img.preserveAspect = true;
        }
        const std::string text = r.text;
        overlay::button(sheet, "Copy text", "Copy text", {0, -80, 0}, {320, 56}, {0.24f, 0.55f, 0.91f, 1}, [text] {
            // The sink is looked up at the press, not when the sheet opens, so one set or removed
            // meanwhile counts.
            if (ShareSheet::clipboardSink)
                ShareSheet::clipboardSink(text);
            else
                Log::info("No clipboard on this platform");
        });
        if (r.image) {
            const std::string image = *r.image;
            overlay::button(sheet, "Save picture", "Save picture", {0, -145, 0}, {320, 56}, {0.3f, 0.76f, 0.35f, 1},
                            [image] { savePicture(image); });
        }
        overlay::button(sheet, "Close", "Close", {0, -210, 0}, {320, 56}, {0.9f, 0.28f, 0.3f, 1}, [] {
            // Found by name rather than through a kept pointer, so a sheet that is already gone is
            // simply not found.
            if (GameObject* o = Engine::get().find("__share__")) Engine::get().destroy(o);
        });
    }
};

}  // namespace

void ShareSheet::use(std::unique_ptr<View> view) { g_view = std::move(view); }

void ShareSheet::share(const ShareRequest& r) {
    Outbox::record({{"kind", "share"},
                    {"subject", r.subject},
                    {"text", r.text},
                    {"image", r.image ? nlohmann::json(*r.image) : nlohmann::json(nullptr)},
                    {"chooser", r.chooser}});
    if (g_view) g_view->show(r);
}

std::unique_ptr<ShareSheet::View> makeShareSheetOverlay() { return std::make_unique<ShareSheetOverlay>(); }

}  // namespace eng
