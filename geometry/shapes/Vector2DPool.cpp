// Pooled storage for points. std::allocate_shared puts a point and its shared
// count in one 32-byte block; blocks come from 32 KiB chunks and go back to a
// free list of the thread that frees them. A thread that ends, or holds too
// many free blocks (points made on one thread and dropped on another), hands
// its list to a shared one that every thread refills from. Chunks live as
// long as the process: a point may outlive every other static object.

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <new>
#include <vector>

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

constexpr std::size_t kBlockSize = 32;
constexpr std::size_t kChunkBlocks = 1024;
// A thread holding this many free blocks hands them all to the shared list.
constexpr std::size_t kMaxCachedBlocks = 4 * kChunkBlocks;

// A free block: its first 8 bytes link the list, the rest stays poisoned
// under AddressSanitizer so that a freed point's coordinates or counts are
// never read unnoticed.
struct FreeBlock {
    FreeBlock* next;
};

void PoisonFree(FreeBlock* block) {
    SLICE_POINT_POOL_POISON(reinterpret_cast<char*>(block) + sizeof(FreeBlock),
                            kBlockSize - sizeof(FreeBlock));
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
    BlockList free;
    std::vector<void*> chunks;
};

// Never destroyed, and reachable for the leak checker.
SharedBlocks& Shared() {
    static SharedBlocks* shared = new SharedBlocks;
    return *shared;
}

// Under the shared lock: up to one chunk's worth of blocks, from the shared
// list or from a new chunk.
BlockList TakeShared(SharedBlocks& shared) {
    BlockList taken;
    if (shared.free.head) {
        if (shared.free.count <= kChunkBlocks) {
            taken.Splice(shared.free);
            return taken;
        }
        while (taken.count < kChunkBlocks) taken.Push(shared.free.Pop());
        return taken;
    }
    auto* chunk = static_cast<char*>(::operator new(kBlockSize* kChunkBlocks));
    shared.chunks.push_back(chunk);
    for (std::size_t i = kChunkBlocks; i-- > 0;) {
        auto* block = reinterpret_cast<FreeBlock*>(chunk + i * kBlockSize);
        taken.Push(block);
        PoisonFree(block);
    }
    return taken;
}

// The calling thread's free blocks. Trivially destructible, so it stays
// usable while the thread's other objects are destroyed; once `retired`
// the thread works on the shared list directly. In the static TLS block, so
// that reaching it is one load, not a call.
struct ThreadBlocks {
    BlockList free;
    bool retired = false;
};
constinit thread_local ThreadBlocks threadBlocks __attribute__((tls_model("initial-exec")));

// Hands the thread's blocks back when the thread ends.
struct ThreadRetirer {
    bool armed = false;
    ~ThreadRetirer() {
        SharedBlocks& shared = Shared();
        const std::lock_guard lock(shared.mutex);
        shared.free.Splice(threadBlocks.free);
        threadBlocks.retired = true;
    }
};
thread_local ThreadRetirer threadRetirer;

// The slow path of TakeBlock, kept out of line so that the common path
// stays short: refills the thread's list, or serves a retired thread.
[[gnu::noinline]] void* TakeBlockSlow() {
    ThreadBlocks& local = threadBlocks;
    SharedBlocks& shared = Shared();
    const std::lock_guard lock(shared.mutex);
    BlockList taken = TakeShared(shared);
    if (local.retired) {
        FreeBlock* block = taken.Pop();
        shared.free.Splice(taken);
        SLICE_POINT_POOL_UNPOISON(block, kBlockSize);
        return block;
    }
    threadRetirer.armed = true;  // registers the hand-back at thread end
    local.free.Splice(taken);
    FreeBlock* block = local.free.Pop();
    SLICE_POINT_POOL_UNPOISON(block, kBlockSize);
    return block;
}

void* TakeBlock() {
    ThreadBlocks& local = threadBlocks;
    if (!local.free.head) [[unlikely]]
        return TakeBlockSlow();
    FreeBlock* block = local.free.Pop();
    SLICE_POINT_POOL_UNPOISON(block, kBlockSize);
    return block;
}

// The slow path of GiveBlock: a retired thread's block, or a full list.
[[gnu::noinline]] void GiveBlockSlow(FreeBlock* block) {
    ThreadBlocks& local = threadBlocks;
    SharedBlocks& shared = Shared();
    const std::lock_guard lock(shared.mutex);
    if (local.retired) {
        shared.free.Push(block);
        PoisonFree(block);
        return;
    }
    local.free.Push(block);
    PoisonFree(block);
    shared.free.Splice(local.free);
}

void GiveBlock(void* memory) {
    auto* block = static_cast<FreeBlock*>(memory);
    ThreadBlocks& local = threadBlocks;
    if (local.retired || local.free.count + 1 >= kMaxCachedBlocks) [[unlikely]] {
        GiveBlockSlow(block);
        return;
    }
    local.free.Push(block);
    PoisonFree(block);
}

// The allocator std::allocate_shared rebinds to its count-and-point block.
template <class T>
struct PointAllocator {
    using value_type = T;
    PointAllocator() = default;
    template <class U>
    PointAllocator(const PointAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        static_assert(sizeof(T) <= kBlockSize && alignof(T) <= alignof(std::max_align_t),
                      "a point's shared block must fit a pool block");
        if (n != 1) [[unlikely]]
            return static_cast<T*>(::operator new(n * sizeof(T)));
        return static_cast<T*>(TakeBlock());
    }
    void deallocate(T* p, std::size_t n) noexcept {
        if (n != 1) [[unlikely]] {
            ::operator delete(p);
            return;
        }
        GiveBlock(p);
    }
    template <class U>
    bool operator==(const PointAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace

Vector2DPtr MakePoint(double x, double y) {
    return std::allocate_shared<Vector2D>(PointAllocator<Vector2D>{}, x, y);
}

Vector2DPtr MakePoint(const Vector2D& point) {
    return MakePoint(point.x, point.y);
}

Vector2DPtr MakePoint(const engine::Vector2& point) {
    return std::allocate_shared<Vector2D>(PointAllocator<Vector2D>{}, point);
}

}  // namespace geometry
