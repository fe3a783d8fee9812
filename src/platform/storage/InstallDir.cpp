// SPDX-License-Identifier: MIT
#include "platform/storage/InstallDir.h"
#include <filesystem>
#include <system_error>

namespace eng {

namespace fs = std::filesystem;

namespace {
fs::path binary() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe;
}
}  // namespace

std::string installedFile(const std::string& name) {
    const fs::path exe = binary();
    if (exe.empty()) return {};
    const fs::path file = exe.parent_path().parent_path() / LS_SHARE_DIR / name;
    std::error_code ec;
    return fs::is_regular_file(file, ec) ? file.string() : std::string();
}

std::string shippedFolder(const std::string& name) {
    const fs::path exe = binary();
    if (exe.empty()) return {};
    std::error_code ec;
    for (const fs::path& folder : {exe.parent_path() / name, exe.parent_path().parent_path() / LS_SHARE_DIR / name})
        if (fs::is_directory(folder, ec)) return folder.string();
    return {};
}

}  // namespace eng
