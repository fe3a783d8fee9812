// SPDX-License-Identifier: MIT
#include "ArtCache.h"
#include <link.h>
#include <lz4.h>
#include <lz4hc.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <atomic>
#include <cctype>
#include <condition_variable>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>
#include "../storage/SafeFile.h"
#include "Coverage.h"

namespace eng {

namespace {

namespace fs = std::filesystem;

// The first bytes of every file; the digits change with the layout below.
constexpr char kMagic[8] = {'L', 'S', 'A', 'R', 'T', '0', '4', '\n'};

// The header, the picture's name padded with zeros to a multiple of four bytes, then two LZ4
// blocks: the pixels, and where they are clear, solid or partly clear (the coverage: the row
// table, then the runs; nothing for a solid picture), so a start reads both ready to blit.
// The checksum covers every byte after it, so nothing in the header goes unchecked either: a
// file whose size, name or build is not what it says is painted again.
struct Header {
    char magic[8];
    uint64_t checksum;
    uint64_t build;
    uint32_t width, height;
    uint32_t nameLength;
    uint32_t opaque;    // 1: every pixel solid
    uint32_t runCount;  // of the coverage
    uint32_t packedPixels, packedCoverage;
    uint32_t unused;
};
static_assert(sizeof(Header) == 56);
constexpr size_t kChecked = offsetof(Header, build);

// Packing runs at build time or on the writer's thread, never in a frame: LZ4's thorough packer
// at its default level, whose blocks unpack at several bytes a cycle (zstd packed the art a
// third smaller but took most of a second start's time to unpack it).
constexpr int kPackLevel = LZ4HC_CLEVEL_DEFAULT;

size_t paddedName(const std::string& name) { return (name.size() + 3) & ~size_t(3); }
std::string withSlash(const std::string& folder) { return folder.back() == '/' ? folder : folder + "/"; }

constexpr const char* kHex = "0123456789ABCDEF";
constexpr size_t kLongestFileName = 120;
// No picture of the game comes near it; a damaged header asking for more is not mapped.
constexpr size_t kLargestPicture = size_t(8192) * 8192;

constexpr uint64_t kMul1 = 0x9E3779B97F4A7C15ull, kMul2 = 0xC2B2AE3D27D4EB4Full;
uint64_t rotl(uint64_t v, int r) { return v << r | v >> (64 - r); }

// Not a guard against tampering, only against damage: every changed byte changes the sum.
// Four lanes run side by side, so even a large file costs about what copying it does.
uint64_t checksum(const char* p, size_t n) {
    uint64_t lane[4] = {kMul1, kMul2, ~kMul1, ~kMul2};
    size_t i = 0;
    for (; i + 32 <= n; i += 32)
        for (int k = 0; k < 4; ++k) {
            uint64_t w;
            std::memcpy(&w, p + i + 8 * k, 8);
            lane[k] = rotl(lane[k] ^ w * kMul1, 31) * kMul2;
        }
    for (; i < n; ++i) lane[0] = rotl(lane[0] ^ uint8_t(p[i]) * kMul1, 31) * kMul2;
    uint64_t h = n;
    for (uint64_t l : lane) h = (h ^ l) * kMul2;
    return h ^ h >> 29;
}

// The running program's GNU build ID, folded to 64 bits: it differs whenever any of its code,
// the art's included, differs. Zero when the program carries none (the cache stays off).
uint64_t buildKey() {
    uint64_t key = 0;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr)& ph = info->dlpi_phdr[i];
                if (ph.p_type != PT_NOTE) continue;
                const char* at = reinterpret_cast<const char*>(info->dlpi_addr + ph.p_vaddr);
                const char* end = at + ph.p_memsz;
                while (at + sizeof(ElfW(Nhdr)) <= end) {
                    ElfW(Nhdr) note;
                    std::memcpy(&note, at, sizeof note);
                    const char* name = at + sizeof note;
                    const char* desc = name + ((note.n_namesz + 3) & ~3u);
                    if (note.n_type == NT_GNU_BUILD_ID && note.n_namesz == 4 && std::memcmp(name, "GNU", 4) == 0 &&
                        desc + note.n_descsz <= end) {
                        uint64_t h = 0xCBF29CE484222325ull;
                        for (uint32_t b = 0; b < note.n_descsz; ++b) h = (h ^ uint8_t(desc[b])) * 0x100000001B3ull;
                        *static_cast<uint64_t*>(out) = h ? h : 1;
                        return 1;
                    }
                    at = desc + ((note.n_descsz + 3) & ~3u);
                }
            }
            return 1;  // the first entry is the program itself; the libraries do not count
        },
        &key);
    return key;
}

uint64_t build() {
    static const uint64_t key = buildKey();
    return key;
}

struct Job {
    std::string name;
    Image image;
};

// Kept per thread: the packer's tables, so each picture does not allocate them anew.
void* packer() {
    static thread_local std::vector<char> state(static_cast<size_t>(LZ4_sizeofStateHC()));
    return state.data();
}

// Appends `n` bytes packed to `out`; their packed size, or 0 when packing failed.
uint32_t pack(std::string& out, const void* from, size_t n) {
    if (n == 0 || n > size_t(LZ4_MAX_INPUT_SIZE)) return 0;
    const size_t at = out.size();
    out.resize(at + size_t(LZ4_compressBound(int(n))));
    const int packed = LZ4_compress_HC_extStateHC(packer(), static_cast<const char*>(from), out.data() + at, int(n),
                                                  int(out.size() - at), kPackLevel);
    if (packed <= 0) return 0;
    out.resize(at + size_t(packed));
    return uint32_t(packed);
}

// The whole file for `img`, or nothing when it cannot be packed.
std::string encode(const std::string& sprite, const Image& img) {
    const Coverage cover = img.coverage ? *img.coverage : Coverage::of(img.pixels.data(), img.width, img.height);
    Header h{};
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.build = build();
    h.width = uint32_t(img.width);
    h.height = uint32_t(img.height);
    h.nameLength = uint32_t(sprite.size());
    h.opaque = cover.opaque ? 1 : 0;
    h.runCount = uint32_t(cover.runs.size());
    std::string file(sizeof h, '\0');
    file += sprite;
    file.resize(sizeof h + paddedName(sprite), '\0');
    h.packedPixels = pack(file, img.pixels.data(), img.pixels.size() * 4);
    if (h.packedPixels == 0) return {};
    if (!cover.opaque) {
        std::string table(reinterpret_cast<const char*>(cover.rowRuns.data()), cover.rowRuns.size() * 4);
        table.append(reinterpret_cast<const char*>(cover.runs.data()), cover.runs.size() * sizeof(Coverage::Run));
        h.packedCoverage = pack(file, table.data(), table.size());
        if (h.packedCoverage == 0) return {};
    }
    std::memcpy(file.data(), &h, sizeof h);
    h.checksum = checksum(file.data() + kChecked, file.size() - kChecked);
    std::memcpy(file.data(), &h, sizeof h);
    return file;
}

std::string fileName(const std::string& name);

bool writeFile(const std::string& folder, const std::string& sprite, const Image& img) {
    const std::string file = encode(sprite, img);
    return !file.empty() && writeFileWhole(folder + fileName(sprite), file.data(), file.size()).ok;
}

struct State {
    std::mutex mutex;
    std::condition_variable changed;
    std::string folder;   // empty: off
    std::string shipped;  // read first, never written; may be empty
    std::deque<Job> queue;
    bool writing = false;  // the first frame is up
    bool busy = false;     // a file is being written
    bool writable = true;  // no write has failed
    bool stopping = false;
    bool swept = false;  // the folder's stale temporary files are gone
    std::thread writer;
    std::thread::id main;  // the thread that opened the cache: the one drawing frames
    // A run that never closed the cache still finishes its files.
    ~State() { ArtCache::close(); }
};

State& state() {
    static State s;
    return s;
}

std::atomic<long> g_loads{0};

void writeQueued() {
    State& s = state();
    std::unique_lock<std::mutex> lock(s.mutex);
    for (;;) {
        s.changed.wait(lock, [&] { return s.stopping || !s.queue.empty(); });
        if (s.queue.empty()) return;
        Job job = std::move(s.queue.front());
        s.queue.pop_front();
        s.busy = true;
        const std::string folder = s.folder;
        const bool first = !s.swept;
        s.swept = true;
        lock.unlock();
        // What a write cut short by the end of an earlier run left behind.
        if (first) removeStaleTemporaries(folder);
        const bool ok = writeFile(folder, job.name, job.image);
        lock.lock();
        s.busy = false;
        // A folder that refuses one file refuses the rest: the game goes on painting.
        if (!ok) {
            s.writable = false;
            s.queue.clear();
        }
        s.changed.notify_all();
    }
}

// With the lock held.
void startWriter(State& s) {
    if (s.writing && !s.writer.joinable() && !s.queue.empty()) s.writer = std::thread(writeQueued);
}

}  // namespace

std::string ArtCache::defaultFolder() {
    // Relative values are invalid by the XDG rules and ignored.
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    if (xdg && xdg[0] == '/') return (fs::path(xdg) / "ludo-snakes" / "art").string() + "/";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return (fs::path(home) / ".cache" / "ludo-snakes" / "art").string() + "/";
    return {};
}

void ArtCache::open(const std::string& folder, const std::string& shipped) {
    close();
    if (folder.empty() || build() == 0) return;
    std::error_code ec;
    fs::create_directories(folder, ec);  // a folder that cannot be made just finds no files
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.folder = withSlash(folder);
    s.shipped = shipped.empty() ? shipped : withSlash(shipped);
    s.writable = true;
    s.writing = false;
    s.swept = false;
    s.main = std::this_thread::get_id();
}

void ArtCache::close() {
    State& s = state();
    std::unique_lock<std::mutex> lock(s.mutex);
    s.writing = true;
    startWriter(s);
    s.stopping = true;
    s.changed.notify_all();
    std::thread writer = std::move(s.writer);
    lock.unlock();
    if (writer.joinable()) writer.join();
    lock.lock();
    s.stopping = false;
    s.queue.clear();
    s.folder.clear();
    s.shipped.clear();
}

bool ArtCache::isOpen() {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return !s.folder.empty();
}

namespace {
// Anything but a plain file-name character is spelt out, so no name reaches outside the folder.
std::string fileName(const std::string& name) {
    std::string file;
    for (unsigned char c : name) {
        if (std::isalnum(c) || c == '_' || c == '-' || c == '.') {
            file += char(c);
        } else {
            file += '%';
            file += kHex[c >> 4];
            file += kHex[c & 15];
        }
    }
    // A long name (a line of text) would pass what a file name may hold: its hash stands in,
    // and the whole name, kept in the file, still has to match.
    if (file.size() > kLongestFileName) {
        uint64_t h = 0xCBF29CE484222325ull;
        for (unsigned char c : name) h = (h ^ c) * 0x100000001B3ull;
        file = "~";
        for (int shift = 60; shift >= 0; shift -= 4) file += kHex[h >> shift & 15];
    }
    return file + ".art";
}

// Unpacks exactly `n` bytes into `to`; a damaged block is refused, never read or written past.
bool unpack(void* to, size_t n, const char* from, size_t packed) {
    if (n == 0) return packed == 0;
    if (n > size_t(LZ4_MAX_INPUT_SIZE) || packed > size_t(LZ4_MAX_INPUT_SIZE)) return false;
    return LZ4_decompress_safe(from, static_cast<char*>(to), int(packed), int(n)) == int(n);
}

// The picture `file` holds for `name`: of the size `img` already has, or of any size when
// `img` is empty. Only a regular file is read, never through a link: anything else at the
// name (a FIFO would block the start for good) is a missing picture.
bool readFile(const std::string& file, const std::string& name, Image& img) {
    const int fd = openRegularFile(file);
    if (fd < 0) return false;
    const size_t before = sizeof(Header) + paddedName(name);
    struct stat st {};
    Header h{};
    const bool sized = ::fstat(fd, &st) == 0 && size_t(st.st_size) >= before &&
                       ::pread(fd, &h, sizeof h, 0) == sizeof h && std::memcmp(h.magic, kMagic, sizeof kMagic) == 0 &&
                       h.build == build() && h.nameLength == name.size() && h.width > 0 && h.height > 0 &&
                       (!img.hasSize() || (h.width == uint32_t(img.width) && h.height == uint32_t(img.height)));
    const size_t count = size_t(h.width) * size_t(h.height);
    const size_t size = before + size_t(h.packedPixels) + size_t(h.packedCoverage);
    // Mapped, so the packed bytes are read where they lie and unpacked straight into the picture.
    void* map = sized && count <= kLargestPicture && size_t(st.st_size) == size
                    ? mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0)
                    : MAP_FAILED;
    ::close(fd);
    if (map == MAP_FAILED) return false;
    const char* bytes = static_cast<const char*>(map);
    bool ok = checksum(bytes + kChecked, size - kChecked) == h.checksum &&
              std::memcmp(bytes + sizeof h, name.data(), name.size()) == 0;
    Pixels pixels;
    auto cover = std::make_shared<Coverage>();
    if (ok) {
        pixels.resize(count);  // not zeroed: unpacked straight into it
        ok = unpack(pixels.data(), count * 4, bytes + before, h.packedPixels);
        cover->opaque = h.opaque == 1;
        // A crafted file could pass the sum: the runs are checked before a blit trusts them.
        if (ok && !cover->opaque && h.runCount <= count) {
            std::vector<char> table((size_t(h.height) + 1) * 4 + size_t(h.runCount) * sizeof(Coverage::Run));
            ok = unpack(table.data(), table.size(), bytes + before + h.packedPixels, h.packedCoverage);
            if (ok) {
                cover->rowRuns.resize(size_t(h.height) + 1);
                cover->runs.resize(h.runCount);
                std::memcpy(cover->rowRuns.data(), table.data(), cover->rowRuns.size() * 4);
                std::memcpy(cover->runs.data(), table.data() + cover->rowRuns.size() * 4,
                            cover->runs.size() * sizeof(Coverage::Run));
            }
        }
        ok = ok && cover->fits(int(h.width), int(h.height));
    }
    munmap(map, size);
    if (!ok) return false;
    // Only the pixels change when the size was asked: the main thread may be reading it.
    if (!img.hasSize()) {
        img.width = int(h.width);
        img.height = int(h.height);
    }
    img.pixels = std::move(pixels);
    img.coverage = std::move(cover);
    ++g_loads;
    return true;
}

// The art the game shipped with first, then what earlier runs painted.
bool read(const std::string& name, Image& img) {
    std::string folders[2];
    {
        State& s = state();
        std::lock_guard<std::mutex> lock(s.mutex);
        if (s.folder.empty()) return false;
        folders[0] = s.shipped;
        folders[1] = s.folder;
    }
    const std::string file = fileName(name);
    for (const std::string& folder : folders)
        if (!folder.empty() && readFile(folder + file, name, img)) return true;
    return false;
}
}  // namespace

std::string ArtCache::fileFor(const std::string& name) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.folder.empty() ? std::string() : s.folder + fileName(name);
}

bool ArtCache::load(const std::string& name, Image& img) { return img.hasSize() && read(name, img); }

bool ArtCache::takesEarly() {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return !s.folder.empty() && !s.writing;
}

std::string ArtCache::madeName(const char* kind, const std::string& from, std::initializer_list<int> numbers) {
    std::string name = kind;
    name += '\x1f';
    name += from;
    for (int v : numbers) {
        name += '\x1f';
        name += std::to_string(v);
    }
    return name;
}

bool ArtCache::loadEarly(const std::string& name, Image& img) {
    Image found;
    if (!takesEarly() || !read(name, found)) return false;
    img = std::move(found);
    return true;
}

void ArtCache::storeEarly(const std::string& name, const Image& img) {
    if (takesEarly()) store(name, img);
}

void ArtCache::store(const std::string& name, const Image& img) {
    if (img.empty()) return;
    State& s = state();
    std::unique_lock<std::mutex> lock(s.mutex);
    if (s.folder.empty() || !s.writable) return;
    // Painted in the background (the warm-up), the picture is written there and then: a copy
    // of every picture waiting for the writer would raise the game's peak memory.
    if (std::this_thread::get_id() != s.main) {
        const std::string folder = s.folder;
        lock.unlock();
        if (writeFile(folder, name, img)) return;
        lock.lock();
        s.writable = false;
        s.queue.clear();
        return;
    }
    // The frame being drawn must not wait: a copy goes to the writer.
    s.queue.push_back({name, img});
    startWriter(s);
    s.changed.notify_all();
}

void ArtCache::startWriting() {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.writing) return;
    s.writing = true;
    startWriter(s);
}

void ArtCache::flush() {
    State& s = state();
    std::unique_lock<std::mutex> lock(s.mutex);
    if (!s.writing) {
        s.writing = true;
        startWriter(s);
    }
    s.changed.wait(lock, [&] { return s.queue.empty() && !s.busy; });
}

long ArtCache::loads() { return g_loads; }

}  // namespace eng
