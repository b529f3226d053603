// The recording drawing device (see fake_graphics.h).
#include "host/fake/fake_graphics.h"

#include <algorithm>

#include "host/d3dx_math.h"

namespace host {

namespace {

// Carries out drawing calls in plain memory so that a test can inspect them afterwards. The
// adapter object is the shared hub: the device, textures, vertex buffers and fonts point back to
// it, log through it, consult its failure settings and adjust its live counts, so it has to
// outlive them. A call that can be refused is logged before the refusal is decided, so refused
// calls appear in the log too. A draw gathers the device's current states and the vertices it uses
// into one record.
std::string Text(const char* name, std::initializer_list<long long> args) {
    std::string s = name;
    for (long long a : args) s += " " + std::to_string(a);
    return s;
}

}  // namespace

// Arguments follow the name in decimal, each after one space: state 7 with value 1 becomes
// "SetRenderState 7 1". CountCalls prefixes depend on this layout.
void FakeGraphics::Log(const char* name, std::initializer_list<long long> args) {
    if (record) calls.push_back(Text(name, args));
}

bool FakeGraphics::GetAdapterDisplayMode(DisplayMode* mode) {
    Log("GetAdapterDisplayMode");
    if (fail.displayMode) return false;
    *mode = {1024, 768, 60, D3DFMT_X8R8G8B8};
    return true;
}

GraphicsDevice* FakeGraphics::CreateDevice(Window*, const PresentParameters& params) {
    Log("CreateDevice", {params.depthStencilFormat});
    // Refusal hangs on the depth format alone and does not wear off, so a caller gets a device
    // only by retrying with a format outside the set.
    if (fail.depthFormats.count(params.depthStencilFormat)) return nullptr;
    return new FakeDevice(this, params);
}

int FakeGraphics::CountCalls(const std::string& prefix) const {
    // A prefix also matches longer names: "SetTexture" counts SetTextureStageState calls too,
    // while "SetTexture " with a trailing space does not.
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const std::string& c) {
        return c.compare(0, prefix.size(), prefix) == 0;
    }));
}

FakeDevice::FakeDevice(FakeGraphics* owner, const PresentParameters& params)
    : owner(owner), params(params) {
    owner->device = this;
    D3DMATRIX identity;
    D3DXMatrixIdentity(&identity);
    // A draw made before any SetTransform thus records identity matrices; a key missing from the
    // map would yield a value-initialised matrix instead.
    for (std::uint32_t t : {D3DTS_WORLD, D3DTS_VIEW, D3DTS_PROJECTION}) transforms[t] = identity;
}

FakeDevice::~FakeDevice() {
    // If a second device was made before this one dies, the pointer already names the newer device
    // and must stay.
    if (owner->device == this) owner->device = nullptr;
}

void FakeDevice::SetRenderState(D3DRENDERSTATETYPE state, std::uint32_t value) {
    owner->Log("SetRenderState", {state, value});
    renderStates[state] = value;
}

void FakeDevice::SetTextureStageState(int stage, D3DTEXTURESTAGESTATETYPE type, std::uint32_t value) {
    owner->Log("SetTextureStageState", {stage, type, value});
    stageStates[{stage, type}] = value;
}

void FakeDevice::SetTexture(int stage, Texture* texture) {
    // The pointer is logged as 1 or 0, since addresses differ between runs. A stage outside 0 to 7
    // is logged but not stored.
    owner->Log("SetTexture", {stage, texture ? 1 : 0});
    if (stage >= 0 && stage < 8) textures[stage] = texture;
}

void FakeDevice::SetTransform(D3DTRANSFORMSTATETYPE type, const D3DMATRIX& matrix) {
    owner->Log("SetTransform", {type});
    transforms[type] = matrix;
}

void FakeDevice::GetTransform(D3DTRANSFORMSTATETYPE type, D3DMATRIX* matrix) {
    owner->Log("GetTransform", {type});
    *matrix = transforms[type];
}

VertexBuffer* FakeDevice::CreateVertexBuffer(int bytes, std::uint32_t format) {
    owner->Log("CreateVertexBuffer", {bytes, format});
    // The setting counts down: at 2, the next two creations return null and the third succeeds. A
    // refused creation leaves liveVertexBuffers alone.
    if (owner->fail.vertexBuffers > 0) {
        --owner->fail.vertexBuffers;
        return nullptr;
    }
    return new FakeVertexBuffer(owner, bytes);
}

void FakeDevice::SetStreamSource(VertexBuffer* buffer, int stride) {
    // The stride goes into the log only; DrawPrimitive steps through the buffer by
    // GAME_VERTEX_STRIDE.
    owner->Log("SetStreamSource", {stride});
    stream_ = buffer;
}

void FakeDevice::SetVertexShader(std::uint32_t format) { owner->Log("SetVertexShader", {format}); }

void FakeDevice::DrawPrimitive(D3DPRIMITIVETYPE type, int startVertex, int primitiveCount) {
    owner->Log("DrawPrimitive", {type, startVertex, primitiveCount});
    if (!owner->record) return;
    // The initialisers follow the field order of FakeDraw, so a field added or moved there needs
    // the same change here. States that were never set are recorded as 0.
    FakeDraw draw{type, primitiveCount, {}, textures[0],
                  RenderState(D3DRS_ZENABLE), RenderState(D3DRS_ZFUNC),
                  RenderState(D3DRS_SRCBLEND), RenderState(D3DRS_DESTBLEND),
                  StageState(0, D3DTSS_MINFILTER), StageState(0, D3DTSS_MAGFILTER),
                  transforms[D3DTS_WORLD], transforms[D3DTS_VIEW], transforms[D3DTS_PROJECTION]};
    // With no stream bound the cast gives null, and the draw is still recorded, without vertices.
    if (auto* buffer = dynamic_cast<FakeVertexBuffer*>(stream_)) {
        int available = buffer->GetSize() / GAME_VERTEX_STRIDE;
        // Clamps to what the buffer holds: a strip of 2 triangles wants 4 vertices, but from
        // vertex 1 of a 160-byte buffer (4 vertices) only 3 are copied. A start past the end makes
        // this negative and the loop copies nothing.
        int used = std::min(VerticesForPrimitives(type, primitiveCount), available - startVertex);
        for (int i = 0; i < used; ++i)
            draw.vertices.push_back(GameVertexAt(buffer->bytes.data(), GAME_VERTEX_STRIDE, startVertex + i));
    }
    draws.push_back(std::move(draw));
}

Texture* FakeDevice::CreateTexture(int width, int height, int levels, D3DFORMAT format) {
    owner->Log("CreateTexture", {width, height, levels, format});
    if (owner->fail.textures > 0) {
        --owner->fail.textures;
        return nullptr;
    }
    return new FakeTexture(owner, width, height, levels);
}

bool FakeDevice::CopyBackBuffer(Texture* target) {
    owner->Log("CopyBackBuffer");
    if (owner->fail.copyBackBuffer || !target) return false;
    auto* texture = dynamic_cast<FakeTexture*>(target);
    // Pixels are copied only when backBuffer has exactly as many as level 0. Otherwise, as with
    // the empty default, the texture keeps its content and the call still succeeds.
    if (texture && backBuffer.size() == texture->levels[0].size()) texture->levels[0] = backBuffer;
    return true;
}

Font* FakeDevice::CreateFont(const FontDesc& desc) {
    owner->Log("CreateFont", {desc.height});
    if (owner->fail.fonts > 0) {
        --owner->fail.fonts;
        return nullptr;
    }
    return new FakeFont(owner, desc);
}

void FakeDevice::Clear(std::uint32_t flags, D3DCOLOR color, float, std::uint32_t stencil) {
    owner->Log("Clear", {flags, color, stencil});
    lastClearColor = color;
}

bool FakeDevice::BeginScene() {
    owner->Log("BeginScene");
    return true;
}

bool FakeDevice::EndScene() {
    owner->Log("EndScene");
    return true;
}

bool FakeDevice::Present() {
    owner->Log("Present");
    ++presents;
    return true;
}

void FakeDevice::FinishPresent() { owner->Log("FinishPresent"); }

std::uint32_t FakeDevice::RenderState(std::uint32_t state) const {
    // Looking up with find keeps the method const and adds no entry for a state that was never
    // set.
    auto found = renderStates.find(state);
    return found == renderStates.end() ? 0 : found->second;
}

std::uint32_t FakeDevice::StageState(int stage, std::uint32_t type) const {
    auto found = stageStates.find({stage, type});
    return found == stageStates.end() ? 0 : found->second;
}

// Called from the texture's destructor, so no stage keeps pointing at a deleted texture.
void FakeDevice::ForgetTexture(const Texture* texture) {
    for (Texture*& bound : textures)
        if (bound == texture) bound = nullptr;
}

FakeTexture::FakeTexture(FakeGraphics* owner, int width, int height, int levelCount)
    : owner(owner), width(width), height(height) {
    ++owner->liveTextures;
    int w = width, h = height;
    // Each side halves, rounding down, and stops at 1: 8x2 with 4 levels gives 8x2, 4x1, 2x1 and
    // 1x1.
    for (int i = 0; i < levelCount; ++i) {
        levels.emplace_back(static_cast<std::size_t>(w) * h, 0);
        w = w > 1 ? w / 2 : 1;
        h = h > 1 ? h / 2 : 1;
    }
}

FakeTexture::~FakeTexture() {
    owner->Log("ReleaseTexture");
    --owner->liveTextures;
    // The device pointer is null when the device was destroyed first; then there are no bindings
    // to clear.
    if (owner->device) owner->device->ForgetTexture(this);
}

bool FakeTexture::WriteLevel(int level, const std::uint32_t* argb) {
    if (level < 0 || level >= GetLevelCount()) return false;
    // The source must hold the level's full width times height in pixels, with no gap between
    // rows.
    std::copy(argb, argb + levels[level].size(), levels[level].begin());
    return true;
}

FakeVertexBuffer::FakeVertexBuffer(FakeGraphics* owner, int size) : owner(owner), bytes(size) {
    ++owner->liveVertexBuffers;
}

FakeVertexBuffer::~FakeVertexBuffer() {
    owner->Log("ReleaseVertexBuffer");
    --owner->liveVertexBuffers;
}

void* FakeVertexBuffer::Lock() {
    owner->Log("Lock");
    if (owner->fail.locks > 0) {
        --owner->fail.locks;
        return nullptr;
    }
    ++lockCount;
    locked = true;
    // The storage is not resized after construction, so the same address comes back from each
    // successful Lock.
    return bytes.data();
}

bool FakeVertexBuffer::Unlock() {
    owner->Log("Unlock");
    locked = false;
    return true;
}

FakeFont::FakeFont(FakeGraphics* owner, const FontDesc& desc)
    : owner(owner), height(desc.height), face(desc.faceName ? desc.faceName : "") {
    ++owner->liveFonts;
}

FakeFont::~FakeFont() { --owner->liveFonts; }

bool FakeFont::Begin() {
    owner->Log("FontBegin", {height});
    if (owner->fail.fontBegin) return false;
    begun = true;
    return true;
}

bool FakeFont::End() {
    owner->Log("FontEnd", {height});
    begun = false;
    return true;
}

bool FakeFont::DrawText(const char* text, const RECT& rect, std::uint32_t format, D3DCOLOR color) {
    owner->Log("FontDrawText", {height});
    // The font finds the device through the owner. Without a live device the text is not kept, yet
    // the call still reports success.
    if (owner->device && owner->record) owner->device->texts.push_back({text ? text : "", rect, format, color, height});
    return true;
}

int FakeFont::MeasureText(const char* text) {
    int width = 0;
    // Read as unsigned because plain char may be signed, which would make lead bytes negative and
    // break the comparisons below.
    for (const auto* p = reinterpret_cast<const unsigned char*>(text ? text : ""); *p;) {
        // The length of the UTF-8 sequence from its lead byte.
        const int length = *p < 0x80 ? 1 : *p >= 0xF0 ? 4 : *p >= 0xE0 ? 3 : *p >= 0xC0 ? 2 : 1;
        // The mask keeps the lead byte's payload bits. For EF BD B1 the length is 3, 0x7F >> 3 is
        // 0x0F, and the continuation bytes complete U+FF71, a half-width form.
        std::uint32_t codepoint = length == 1 ? *p : *p & (0x7F >> length);
        for (int i = 1; i < length && (p[i] & 0xC0) == 0x80; ++i) codepoint = codepoint << 6 | (p[i] & 0x3F);
        // Stops at the terminator, so a sequence cut short at the end of the string is not read
        // past.
        for (int i = 0; i < length && *p; ++i) ++p;
        const bool half = codepoint < 0x80 || (codepoint >= 0xFF61 && codepoint <= 0xFF9F);
        width += half ? height / 2 : height;
    }
    return width;
}

}  // namespace host
