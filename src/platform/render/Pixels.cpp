// SPDX-License-Identifier: MIT
#include "Pixels.h"
#include <sys/mman.h>
#include <cstring>

namespace eng {

namespace {

constexpr size_t kPage = 4096, kHugePage = size_t(2) << 20;
// From here on a picture is mapped on its own; its last huge page is rounded up to whole when
// that wastes at most a quarter of one (a 540 x 864 screen: 1.78 MiB in 2).
constexpr size_t kOwnMapping = kHugePage * 3 / 4;

size_t mappedSize(size_t bytes) {
    size_t size = (bytes + kPage - 1) & ~(kPage - 1);
    if (size % kHugePage >= kOwnMapping) size = (size + kHugePage - 1) & ~(kHugePage - 1);
    return size;
}

}  // namespace

void* allocatePixels(size_t bytes) {
    if (bytes < kOwnMapping) return ::operator new(bytes);
    const size_t size = mappedSize(bytes);
    // Mapped a huge page longer, then trimmed to start on a huge page's boundary.
    void* at = mmap(nullptr, size + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (at == MAP_FAILED) throw std::bad_alloc();
    char* start = static_cast<char*>(at);
    char* aligned = reinterpret_cast<char*>((reinterpret_cast<uintptr_t>(start) + kHugePage - 1) & ~(kHugePage - 1));
    if (aligned > start) munmap(start, size_t(aligned - start));
    munmap(aligned + size, size_t(start + size + kHugePage - (aligned + size)));
    madvise(aligned, size, MADV_HUGEPAGE);  // where the system has none, small pages as before
    return aligned;
}

void* allocateClearPixels(size_t bytes) {
    void* p = allocatePixels(bytes);
    if (bytes < kOwnMapping) std::memset(p, 0, bytes);
    return p;
}

void freePixels(void* p, size_t bytes) noexcept {
    if (!p) return;
    if (bytes < kOwnMapping)
        ::operator delete(p);
    else
        munmap(p, mappedSize(bytes));
}

}  // namespace eng
