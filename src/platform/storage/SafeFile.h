// SPDX-License-Identifier: MIT
#pragma once
// Files beside the store: written whole or not at all, never through a link, read back only when regular.
#include <cstddef>
#include <string>

namespace eng {

struct FileResult {
    bool ok = false;
    std::string error;  // what failed, with strerror text
};

// Writes `size` bytes to a unique temporary name in the folder of `path` (O_CREAT|O_EXCL|O_NOFOLLOW|O_CLOEXEC,
// named "<file name>.tmp-<pid>-<counter>"), checks every write and the fsync, then renames it over `path`
// (and syncs the folder). On any failure the temporary file is removed and `path` is untouched.
FileResult writeFileWhole(const std::string& path, const void* data, size_t size);

// Opens `path` read-only without following a link and without blocking (O_NOFOLLOW|O_NONBLOCK), and keeps it
// only if it is a regular file (fstat); otherwise returns -1 (a FIFO, a device, a folder or a link read as missing).
int openRegularFile(const std::string& path);

// Removes this game's stale temporary files (the names above) in `folder` whose process is gone.
void removeStaleTemporaries(const std::string& folder);

}  // namespace eng
