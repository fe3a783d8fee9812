#include "platform/storage/InstallDir.h"
#include <filesystem>
#include <system_error>

namespace eng {

std::string installedFile(const std::string& name) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    const fs::path file = exe.parent_path().parent_path() / LS_SHARE_DIR / name;
    return fs::is_regular_file(file, ec) ? file.string() : std::string();
}

}  // namespace eng
