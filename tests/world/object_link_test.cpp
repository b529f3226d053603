// The object lists: order, removal while walking, and the pool's knowledge
// of which objects any list still names.
#include "world/object_link.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Distinct addresses to list; the lists never look at the objects.
CGameObject* Object(std::vector<char>& storage, int i) { return reinterpret_cast<CGameObject*>(&storage[i * 16]); }

TEST(ObjectLinkTest, ListsAreNewestFirstAndRemovalKeepsTheRestInOrder) {
    std::vector<char> storage(16 * 4);
    CObjectLink* list = nullptr;
    for (int i = 0; i < 4; ++i) PushLink(list, Object(storage, i));
    PushLink(list, Object(storage, 1));
    EXPECT_EQ(RemoveLinksTo(list, Object(storage, 1)), 2);
    std::vector<CGameObject*> left;
    for (CObjectLink* link = list; link; link = link->next) left.push_back(link->object);
    EXPECT_EQ(left, (std::vector<CGameObject*>{Object(storage, 3), Object(storage, 2), Object(storage, 0)}));
    EXPECT_EQ(FindLink(list, Object(storage, 1)), nullptr);
    ClearLinks(list);
    EXPECT_EQ(list, nullptr);
}

TEST(ObjectLinkTest, AnObjectIsLinkedWhileAnyListHoldsIt) {
    std::vector<char> storage(16 * 2);
    CGameObject* a = Object(storage, 0);
    CObjectLink *victims = nullptr, *contacts = nullptr;
    EXPECT_FALSE(IsLinked(a));
    PushLink(victims, a);
    PushLink(contacts, a);
    RemoveLink(victims, nullptr, victims);
    EXPECT_TRUE(IsLinked(a));
    EXPECT_EQ(RemoveLinksTo(victims, a), 0);
    ClearLinks(contacts);
    EXPECT_FALSE(IsLinked(a));
    EXPECT_FALSE(IsLinked(nullptr));
}

// Many objects coming and going in a scrambled order: every one still held
// is known, every one let go is not.
TEST(ObjectLinkTest, LinkCountsStayRightThroughManyPushesAndRemovals) {
    constexpr int COUNT = 3000;
    std::vector<char> storage(16 * COUNT);
    std::vector<CObjectLink*> lists(COUNT, nullptr);
    for (int i = 0; i < COUNT; ++i) PushLink(lists[i], Object(storage, i));
    for (int i = 0; i < COUNT; i += 3) PushLink(lists[(i * 7) % COUNT], Object(storage, i));
    for (int k = 0; k < COUNT; ++k) {
        int i = (k * 1777) % COUNT;
        if (i % 2 == 0) ClearLinks(lists[i]);
    }
    for (int i = 0; i < COUNT; ++i) {
        bool held = false;
        for (CObjectLink* list : lists) held = held || FindLink(list, Object(storage, i));
        ASSERT_EQ(IsLinked(Object(storage, i)), held) << i;
    }
    for (CObjectLink*& list : lists) ClearLinks(list);
    for (int i = 0; i < COUNT; ++i) ASSERT_FALSE(IsLinked(Object(storage, i))) << i;
}

}  // namespace
