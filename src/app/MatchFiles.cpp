// SPDX-License-Identifier: MIT
#include "MatchFiles.h"
#include <unistd.h>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include "match/MatchStore.h"
#include "platform/storage/SafeFile.h"
#include "records/Verify.h"

namespace app {

namespace {

// A record is small; anything past this is not one.
constexpr size_t kMaxRecordBytes = 16 << 20;

// `error` doubles as the success flag, so the caller must pass it in empty. On failure `text` may
// still hold the part read so far.
bool readWhole(const std::string& path, std::string& text, std::string& error) {
    const int fd = eng::openRegularFile(path);
    if (fd < 0) {
        error = "not a readable regular file";
        return false;
    }
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A signal can interrupt the read before any byte arrives; that is no failure, so the same
        // read is tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = std::strerror(errno);
            break;
        }
        if (n == 0) break;
        text.append(buffer, size_t(n));
        // Checked after each append, so an endless or huge file stops at most one buffer (65536
        // bytes) past the limit; a file of exactly 16777216 bytes still passes.
        if (text.size() > kMaxRecordBytes) {
            error = "too large for a match record";
            break;
        }
    }
    ::close(fd);
    return error.empty();
}

}  // namespace

int verifyMatchFile(const std::string& path) {
    std::string text, error;
    if (!readWhole(path, text, error)) {
        std::cerr << "ludo-snakes: --verify-match " << path << ": " << error << "\n";
        return 1;
    }
    // With exceptions turned off, malformed JSON comes back as a discarded value. `error` then
    // stays empty and the message below carries no reason in brackets.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    const auto record = j.is_discarded() ? std::nullopt : match::fromJson(j, error);
    if (!record) {
        std::cerr << "ludo-snakes: --verify-match " << path << ": not a match record"
                  << (error.empty() ? "" : " (" + error + ")") << "\n";
        return 1;
    }
    const match::Verdict v = match::verify(*record);
    std::cout << (v.ok ? "verified: " : "differs: ") << v.message << "\n";
    return v.ok ? 0 : 1;
}

bool writeMatchFile(const std::string& folder, const std::string& prefix, const match::MatchRecord& record) {
    // The number alone tells files with one prefix apart: "match-" and record 12 give
    // match-12.json in `folder`.
    const std::string path =
        (std::filesystem::path(folder) / (prefix + std::to_string(record.number) + ".json")).string();
    const std::string text = match::toJson(record).dump(1) + "\n";
    const eng::FileResult r = eng::writeFileWhole(path, text.data(), text.size());
    if (!r.ok) std::cerr << "ludo-snakes: --export-matches: " << path << ": " << r.error << "\n";
    return r.ok;
}

int exportKeptMatches(const std::string& folder) {
    int written = 0, failed = 0;
    // A failed write is counted and the loop goes on, so one bad record doesn't hold back the
    // rest: 4 written and 1 failed prints 4 and returns 1.
    for (const match::MatchRecord& r : match::MatchStore::all())
        (writeMatchFile(folder, "match-", r) ? written : failed)++;
    std::cout << "exported " << written << " matches to " << folder << "\n";
    return failed ? 1 : 0;
}

}  // namespace app
