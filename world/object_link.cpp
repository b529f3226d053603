// Push, search, clear and unlink on the singly linked object lists.
#include "world/object_link.h"

CObjectLink* PushLink(CObjectLink*& head, CGameObject* object) {
    auto* link = new CObjectLink;
    link->object = object;
    link->next = head;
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
        delete head;
        head = next;
    }
}

int RemoveLinksTo(CObjectLink*& head, const CGameObject* object) {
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
    delete link;
    return next;
}
