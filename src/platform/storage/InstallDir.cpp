// SPDX-License-Identifier: MIT
#include "platform/storage/InstallDir.h"
#include <filesystem>
#include <system_error>

namespace eng {

namespace fs = std::filesystem;

namespace {

// Finds shipped files and folders from the running binary's own path, read through /proc/self/exe,
// so the working directory plays no part. Both public functions share this search and differ only
// in the check they pass.
template <typename Is>
std::string shipped(const std::string& name, Is is) {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    // For /usr/bin/ludo-snakes this tries /usr/bin first, then LS_SHARE_DIR under /usr.
    for (const fs::path& p : {exe.parent_path() / name, exe.parent_path().parent_path() / LS_SHARE_DIR / name})
        if (is(p, ec)) return p.string();
    return {};
}

}  // namespace

std::string shippedFile(const std::string& name) {
    return shipped(name, [](const fs::path& p, std::error_code& ec) { return fs::is_regular_file(p, ec); });
}

std::string shippedFolder(const std::string& name) {
    return shipped(name, [](const fs::path& p, std::error_code& ec) { return fs::is_directory(p, ec); });
}

}  // namespace eng
