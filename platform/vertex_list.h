// Vertex lists of circular effects, computed once: a disc or pie slice
// (triangle fan) and a band between two radii (triangle strip), in the plane
// around the origin. Colours are left to whoever copies the list.
#pragma once

#include "platform/d3d_object.h"

class CVertexList {
public:
    virtual ~CVertexList() { delete[] vertices; }
    CVertexList(const CVertexList&) = delete;
    CVertexList& operator=(const CVertexList&) = delete;

    int GetCount() const { return count; }

    D3Dvertex* vertices = nullptr;
    int count = 0;

protected:
    explicit CVertexList(int vertexCount);
};

// Centre then n + 1 rim vertices counter-clockwise through the arc (degrees).
class CVertexDisc : public CVertexList {
public:
    CVertexDisc(int segments, float radius, float arcDegrees);
};

// n + 1 pairs (inner at r1 and z1, outer at r2 and z2); pair k lies at twice
// its share of the arc, so half the pairs already span it.
class CVertexRing : public CVertexList {
public:
    CVertexRing(int segments, float r1, float z1, float r2, float z2, float arcDegrees);
};
