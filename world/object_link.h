// Singly linked lists of game objects: an attack's victims, a body's
// teammates and contacts. A list owns its links, never the listed objects.
// Links come from one pool, so pushing and removing never reach the heap
// once the lists have been as long as they get, and the pool knows how many
// links name each object, so dropping an object no list holds walks nothing.
#pragma once

class CGameObject;

class CObjectLink {
public:
    CObjectLink() = default;
    virtual ~CObjectLink() = default;

    CGameObject* object = nullptr;  // not owned; set through PushLink only
    CObjectLink* next = nullptr;
    unsigned char active = 0;       // meaning given by the list's owner
    float offsetX = 0, offsetY = 0;  // an attack's note of where the object sat
};

// A new link holding object at the head (newest first); returns it.
CObjectLink* PushLink(CObjectLink*& head, CGameObject* object);
// The first link holding object, or null.
CObjectLink* FindLink(CObjectLink* head, const CGameObject* object);
// Deletes every link, leaving the head empty.
void ClearLinks(CObjectLink*& head);
// Deletes every link holding object; returns how many there were.
int RemoveLinksTo(CObjectLink*& head, const CGameObject* object);
// Unlinks link from its predecessor (null: it is the head) and deletes it;
// returns the link that followed it.
CObjectLink* RemoveLink(CObjectLink*& head, CObjectLink* previous, CObjectLink* link);
// Whether any list holds a link to object.
bool IsLinked(const CGameObject* object);
