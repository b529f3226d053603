// Matrix and vector maths in the conventions the drawing code was written
// for: row vectors (v' = v * M), left-handed, depth 0 to 1.
#pragma once

#include "host/d3d_types.h"

D3DMATRIX* D3DXMatrixIdentity(D3DMATRIX* out);
// out = a * b; out may alias a or b.
D3DMATRIX* D3DXMatrixMultiply(D3DMATRIX* out, const D3DMATRIX* a, const D3DMATRIX* b);
D3DMATRIX* D3DXMatrixRotationX(D3DMATRIX* out, float radians);
D3DMATRIX* D3DXMatrixRotationY(D3DMATRIX* out, float radians);
D3DMATRIX* D3DXMatrixRotationZ(D3DMATRIX* out, float radians);
D3DMATRIX* D3DXMatrixScaling(D3DMATRIX* out, float sx, float sy, float sz);
D3DMATRIX* D3DXMatrixTranslation(D3DMATRIX* out, float x, float y, float z);
// View matrix looking from eye towards at, with up giving the screen's upward.
D3DMATRIX* D3DXMatrixLookAtLH(D3DMATRIX* out, const D3DXVECTOR3* eye, const D3DXVECTOR3* at,
                              const D3DXVECTOR3* up);
// Orthographic projection of a w x h window between the near and far planes.
D3DMATRIX* D3DXMatrixOrthoLH(D3DMATRIX* out, float w, float h, float zn, float zf);
// v * world * view * projection, divided by w, mapped into the viewport
// (y downward, depth MinZ..MaxZ).
D3DXVECTOR3* D3DXVec3Project(D3DXVECTOR3* out, const D3DXVECTOR3* v, const D3DVIEWPORT8* viewport,
                             const D3DMATRIX* projection, const D3DMATRIX* view,
                             const D3DMATRIX* world);
// The same projection through world x view x projection already multiplied.
D3DXVECTOR3* ProjectThrough(D3DXVECTOR3* out, const D3DXVECTOR3* v, const D3DVIEWPORT8* viewport,
                            const D3DMATRIX& all);
