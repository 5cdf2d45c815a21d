// Pooled storage for points, polygons and their point and hole lists.
// std::allocate_shared puts an object and its shared count in one block of a
// pool (32 bytes for a point, 40 for a list, 48 for a polygon); blocks come
// from chunks of 1,024 and go back to a free list of the thread that frees
// them. A thread that ends, or holds too many free blocks (objects made on
// one thread and dropped on another), hands its list to a shared one that
// every thread refills from. Chunks live as long as the process: a point may
// outlive every other static object.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

#include "geometry/shapes/Polygon2D.h"
#include "geometry/shapes/Vector2D.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define SLICE_POINT_POOL_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define SLICE_POINT_POOL_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define SLICE_POINT_POOL_POISON(p, n) ((void)(p), (void)(n))
#define SLICE_POINT_POOL_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace geometry {

namespace {

// The pools: one block size each.
enum Pool : std::size_t { kPointPool, kListPool, kPolygonPool, kPoolCount };
constexpr std::size_t kBlockSizes[kPoolCount] = {32, 40, 48};
constexpr std::size_t kChunkBlocks = 1024;
// A thread holding this many free blocks of a pool hands them all to the
// shared list.
constexpr std::size_t kMaxCachedBlocks = 4 * kChunkBlocks;

// A free block: its first 8 bytes link the list, the rest stays poisoned
// under AddressSanitizer so that a freed object's fields or counts are
// never read unnoticed.
struct FreeBlock {
    FreeBlock* next;
};

template <std::size_t kPool>
void PoisonFree(FreeBlock* block) {
    SLICE_POINT_POOL_POISON(reinterpret_cast<char*>(block) + sizeof(FreeBlock),
                            kBlockSizes[kPool] - sizeof(FreeBlock));
}

template <std::size_t kPool>
void UnpoisonTaken(FreeBlock* block) {
    SLICE_POINT_POOL_UNPOISON(block, kBlockSizes[kPool]);
}

// A run of linked free blocks.
struct BlockList {
    FreeBlock* head = nullptr;
    FreeBlock* tail = nullptr;  // valid while head is not null
    std::size_t count = 0;

    void Push(FreeBlock* block) {
        block->next = head;
        if (!head) tail = block;
        head = block;
        ++count;
    }
    FreeBlock* Pop() {
        FreeBlock* block = head;
        head = block->next;
        --count;
        return block;
    }
    // Moves every block of `other` to the front of this list.
    void Splice(BlockList& other) {
        if (!other.head) return;
        other.tail->next = head;
        if (!head) tail = other.tail;
        head = other.head;
        count += other.count;
        other = BlockList{};
    }
};

// What the threads share: the blocks handed back and every chunk made.
struct SharedBlocks {
    std::mutex mutex;
    BlockList free[kPoolCount];
    std::vector<void*> chunks;
};

// Never destroyed, and reachable for the leak checker.
SharedBlocks& Shared() {
    static SharedBlocks* shared = new SharedBlocks;
    return *shared;
}

// Under the shared lock: up to one chunk's worth of blocks of a pool, from
// its shared list or from a new chunk.
template <std::size_t kPool>
BlockList TakeShared(SharedBlocks& shared) {
    BlockList taken;
    BlockList& free = shared.free[kPool];
    if (free.head) {
        if (free.count <= kChunkBlocks) {
            taken.Splice(free);
            return taken;
        }
        while (taken.count < kChunkBlocks) taken.Push(free.Pop());
        return taken;
    }
    constexpr std::size_t size = kBlockSizes[kPool];
    auto* chunk = static_cast<char*>(::operator new(size* kChunkBlocks));
    shared.chunks.push_back(chunk);
    for (std::size_t i = kChunkBlocks; i-- > 0;) {
        auto* block = reinterpret_cast<FreeBlock*>(chunk + i * size);
        taken.Push(block);
        PoisonFree<kPool>(block);
    }
    return taken;
}

// The calling thread's free blocks. Trivially destructible, so it stays
// usable while the thread's other objects are destroyed; once `retired`
// the thread works on the shared lists directly. In the static TLS block,
// so that reaching it is one load, not a call.
struct ThreadBlocks {
    BlockList free[kPoolCount];
    bool retired = false;
};
constinit thread_local ThreadBlocks threadBlocks __attribute__((tls_model("initial-exec")));

// Hands the thread's blocks back when the thread ends.
struct ThreadRetirer {
    bool armed = false;
    ~ThreadRetirer() {
        SharedBlocks& shared = Shared();
        const std::lock_guard lock(shared.mutex);
        for (std::size_t pool = 0; pool < kPoolCount; ++pool)
            shared.free[pool].Splice(threadBlocks.free[pool]);
        threadBlocks.retired = true;
    }
};
thread_local ThreadRetirer threadRetirer;

// The slow path of TakeBlock, kept out of line so that the common path
// stays short: refills the thread's list, or serves a retired thread.
template <std::size_t kPool>
[[gnu::noinline]] void* TakeBlockSlow() {
    ThreadBlocks& local = threadBlocks;
    SharedBlocks& shared = Shared();
    const std::lock_guard lock(shared.mutex);
    BlockList taken = TakeShared<kPool>(shared);
    if (local.retired) {
        FreeBlock* block = taken.Pop();
        shared.free[kPool].Splice(taken);
        UnpoisonTaken<kPool>(block);
        return block;
    }
    threadRetirer.armed = true;  // registers the hand-back at thread end
    local.free[kPool].Splice(taken);
    FreeBlock* block = local.free[kPool].Pop();
    UnpoisonTaken<kPool>(block);
    return block;
}

template <std::size_t kPool>
void* TakeBlock() {
    BlockList& local = threadBlocks.free[kPool];
    if (!local.head) [[unlikely]]
        return TakeBlockSlow<kPool>();
    FreeBlock* block = local.Pop();
    UnpoisonTaken<kPool>(block);
    return block;
}

// The slow path of GiveBlock: a retired thread's block, or a full list.
template <std::size_t kPool>
[[gnu::noinline]] void GiveBlockSlow(FreeBlock* block) {
    ThreadBlocks& local = threadBlocks;
    SharedBlocks& shared = Shared();
    const std::lock_guard lock(shared.mutex);
    if (local.retired) {
        shared.free[kPool].Push(block);
        PoisonFree<kPool>(block);
        return;
    }
    local.free[kPool].Push(block);
    PoisonFree<kPool>(block);
    shared.free[kPool].Splice(local.free[kPool]);
}

template <std::size_t kPool>
void GiveBlock(void* memory) {
    auto* block = static_cast<FreeBlock*>(memory);
    ThreadBlocks& local = threadBlocks;
    if (local.retired || local.free[kPool].count + 1 >= kMaxCachedBlocks) [[unlikely]] {
        GiveBlockSlow<kPool>(block);
        return;
    }
    local.free[kPool].Push(block);
    PoisonFree<kPool>(block);
}

// The allocator std::allocate_shared rebinds to its count-and-object block.
template <class T, std::size_t kPool>
struct PoolAllocator {
    using value_type = T;
    template <class U>
    struct rebind {
        using other = PoolAllocator<U, kPool>;
    };
    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U, kPool>&) noexcept {}

    T* allocate(std::size_t n) {
        static_assert(sizeof(T) <= kBlockSizes[kPool] && alignof(T) <= alignof(FreeBlock*),
                      "a shared block must fit its pool's blocks");
        if (n != 1) [[unlikely]]
            return static_cast<T*>(::operator new(n * sizeof(T)));
        return static_cast<T*>(TakeBlock<kPool>());
    }
    void deallocate(T* p, std::size_t n) noexcept {
        if (n != 1) [[unlikely]] {
            ::operator delete(p);
            return;
        }
        GiveBlock<kPool>(p);
    }
    template <class U>
    bool operator==(const PoolAllocator<U, kPool>&) const noexcept {
        return true;
    }
};

template <class T, class... Args>
std::shared_ptr<T> MakeList(Args&&... args) {
    return std::allocate_shared<T>(PoolAllocator<T, kListPool>{}, std::forward<Args>(args)...);
}

}  // namespace

Vector2DPtr MakePoint(double x, double y) {
    return std::allocate_shared<Vector2D>(PoolAllocator<Vector2D, kPointPool>{}, x, y);
}

Vector2DPtr MakePoint(const Vector2D& point) {
    return MakePoint(point.x, point.y);
}

Vector2DPtr MakePoint(const engine::Vector2& point) {
    return std::allocate_shared<Vector2D>(PoolAllocator<Vector2D, kPointPool>{}, point);
}

PointListPtr MakePointList() {
    return MakeList<PointList>();
}

PointListPtr MakePointList(const PointList& points) {
    return MakeList<PointList>(points);
}

PolygonListPtr MakePolygonList() {
    return MakeList<PolygonList>();
}

PolygonListPtr MakePolygonList(const PolygonList& polygons) {
    return MakeList<PolygonList>(polygons);
}

Polygon2DPtr MakePolygon() {
    return std::allocate_shared<Polygon2D>(PoolAllocator<Polygon2D, kPolygonPool>{});
}

Polygon2DPtr MakePolygon(PointListPtr pointList, PolygonListPtr holeList) {
    return std::allocate_shared<Polygon2D>(PoolAllocator<Polygon2D, kPolygonPool>{}, std::move(pointList),
                                           std::move(holeList));
}

}  // namespace geometry
