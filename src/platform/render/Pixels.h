// SPDX-License-Identifier: MIT
#pragma once
// Where a picture's pixels live. A picture as large as the screen gets a mapping of its own,
// asked to be backed by 2 MiB pages where the system offers them on request (transparent huge
// pages): making one then costs a page fault or two instead of five hundred, which for the
// first frame's background and the offscreen screen was more than unpacking them. Sizing a
// picture does not zero it: whoever sizes one fills it.
#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>
#include <vector>

namespace eng {

// `bytes` of storage for pixels, and its return with the same size; throws std::bad_alloc.
void* allocatePixels(size_t bytes);
void freePixels(void* p, size_t bytes) noexcept;
// The same, every byte zero (a fresh mapping already is).
void* allocateClearPixels(size_t bytes);

template <class T>
struct PixelAllocator {
    using value_type = T;
    PixelAllocator() = default;
    template <class U>
    PixelAllocator(const PixelAllocator<U>&) {}
    T* allocate(size_t n) { return static_cast<T*>(allocatePixels(n * sizeof(T))); }
    void deallocate(T* p, size_t n) noexcept { freePixels(p, n * sizeof(T)); }
    template <class U>
    void construct(U* p) {
        ::new (static_cast<void*>(p)) U;  // no zero fill
    }
    template <class U, class... A>
    void construct(U* p, A&&... a) {
        ::new (static_cast<void*>(p)) U(std::forward<A>(a)...);
    }
    friend bool operator==(const PixelAllocator&, const PixelAllocator&) { return true; }
};

using Pixels = std::vector<uint32_t, PixelAllocator<uint32_t>>;

}  // namespace eng
