// Push, search, clear and unlink on the singly linked object lists, with the
// pool their links come from and the count of links naming each object.
#include "world/object_link.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define QX_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define QX_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define QX_POISON(p, n) ((void)(p), (void)(n))
#define QX_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace {

// Free links in blocks that live as long as the program; a returned link is
// poisoned for the address sanitizer until it is handed out again.
class LinkPool {
public:
    CObjectLink* Take() {
        if (!free_) Grow();
        Slot* slot = free_;
        QX_UNPOISON(slot, sizeof(Slot));
        free_ = slot->nextFree;
        return new (slot->bytes) CObjectLink;
    }
    void Give(CObjectLink* link) {
        link->~CObjectLink();
        auto* slot = reinterpret_cast<Slot*>(link);
        slot->nextFree = free_;
        free_ = slot;
        QX_POISON(slot, sizeof(Slot));
    }

private:
    union Slot {
        Slot* nextFree;
        alignas(CObjectLink) unsigned char bytes[sizeof(CObjectLink)];
    };
    static constexpr int BLOCK_LINKS = 512;

    void Grow() {
        blocks_.push_back(std::make_unique<Slot[]>(BLOCK_LINKS));
        Slot* block = blocks_.back().get();
        for (int i = BLOCK_LINKS - 1; i >= 0; --i) {
            block[i].nextFree = free_;
            free_ = &block[i];
            QX_POISON(&block[i], sizeof(Slot));
        }
    }

    std::vector<std::unique_ptr<Slot[]>> blocks_;
    Slot* free_ = nullptr;
};

// Links naming each object: open addressing on the address, rows moved back
// on removal so a search stops at the first empty row.
class LinkCounts {
public:
    void Add(const CGameObject* object) {
        if (2 * (used_ + 1) > rows_.size()) Rehash(rows_.empty() ? 256 : 2 * rows_.size());
        std::size_t i = Find(object);
        if (!rows_[i].object) {
            rows_[i].object = object;
            ++used_;
        }
        ++rows_[i].count;
    }
    void Remove(const CGameObject* object) {
        if (rows_.empty()) return;
        std::size_t i = Find(object);
        if (!rows_[i].object || --rows_[i].count > 0) return;
        // Backward shift: later rows of the probe run move into the gap.
        const std::size_t mask = rows_.size() - 1;
        for (std::size_t j = (i + 1) & mask; rows_[j].object; j = (j + 1) & mask) {
            std::size_t home = Home(rows_[j].object);
            if (((j - home) & mask) >= ((j - i) & mask)) {
                rows_[i] = rows_[j];
                i = j;
            }
        }
        rows_[i] = {};
        --used_;
    }
    bool Has(const CGameObject* object) const { return !rows_.empty() && rows_[Find(object)].object; }

private:
    struct Row {
        const CGameObject* object = nullptr;
        int count = 0;
    };
    std::size_t Home(const CGameObject* object) const {
        auto bits = reinterpret_cast<std::uintptr_t>(object);
        return static_cast<std::size_t>((bits >> 4) * 0x9E3779B97F4A7C15ull >> 20) & (rows_.size() - 1);
    }
    std::size_t Find(const CGameObject* object) const {
        const std::size_t mask = rows_.size() - 1;
        std::size_t i = Home(object);
        while (rows_[i].object && rows_[i].object != object) i = (i + 1) & mask;
        return i;
    }
    void Rehash(std::size_t size) {
        std::vector<Row> old = std::move(rows_);
        rows_.assign(size, Row{});
        for (const Row& row : old) {
            if (!row.object) continue;
            rows_[Find(row.object)] = row;
        }
    }

    std::vector<Row> rows_;
    std::size_t used_ = 0;
};

// Made once and kept to the end, so lists still held by static objects can
// be cleared at exit.
LinkPool& Pool() {
    static LinkPool* pool = new LinkPool;
    return *pool;
}

LinkCounts& Counts() {
    static LinkCounts* counts = new LinkCounts;
    return *counts;
}

void DeleteLink(CObjectLink* link) {
    if (link->object) Counts().Remove(link->object);
    Pool().Give(link);
}

}  // namespace

CObjectLink* PushLink(CObjectLink*& head, CGameObject* object) {
    CObjectLink* link = Pool().Take();
    link->object = object;
    link->next = head;
    if (object) Counts().Add(object);
    head = link;
    return link;
}

CObjectLink* FindLink(CObjectLink* head, const CGameObject* object) {
    for (CObjectLink* link = head; link; link = link->next) {
        if (link->object == object) return link;
    }
    return nullptr;
}

void ClearLinks(CObjectLink*& head) {
    while (head) {
        CObjectLink* next = head->next;
        DeleteLink(head);
        head = next;
    }
}

int RemoveLinksTo(CObjectLink*& head, const CGameObject* object) {
    if (!IsLinked(object)) return 0;
    int removed = 0;
    CObjectLink* previous = nullptr;
    for (CObjectLink* link = head; link;) {
        if (link->object == object) {
            link = RemoveLink(head, previous, link);
            ++removed;
        } else {
            previous = link;
            link = link->next;
        }
    }
    return removed;
}

CObjectLink* RemoveLink(CObjectLink*& head, CObjectLink* previous, CObjectLink* link) {
    CObjectLink* next = link->next;
    if (previous) previous->next = next;
    else head = next;
    DeleteLink(link);
    return next;
}

bool IsLinked(const CGameObject* object) { return object && Counts().Has(object); }
