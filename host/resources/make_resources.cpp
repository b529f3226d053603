// Draws the program's own pictures, the loading picture (an 8-bit
// palettised BMP, like the bitmap resource it stands for) and the icon (PNG),
// and writes them as a C++ source of byte arrays.
// Usage: make_resources OUTPUT.cpp
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

void PutLe16(Bytes* out, unsigned v) {
    out->push_back(v & 0xFF);
    out->push_back((v >> 8) & 0xFF);
}

void PutLe32(Bytes* out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out->push_back((v >> (i * 8)) & 0xFF);
}

// The picture's 256 most frequent colours: its flat areas and gradient
// come through exactly, antialiased edges take their nearest neighbour.
std::vector<std::uint32_t> MakePalette(cairo_surface_t* surface) {
    int width = cairo_image_surface_get_width(surface);
    int height = cairo_image_surface_get_height(surface);
    int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* pixels = cairo_image_surface_get_data(surface);
    std::map<std::uint32_t, int> counts;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            ++counts[reinterpret_cast<const std::uint32_t*>(pixels + y * stride)[x] & 0xFFFFFF];
    std::vector<std::pair<int, std::uint32_t>> byCount;
    for (auto [colour, count] : counts) byCount.push_back({-count, colour});
    std::sort(byCount.begin(), byCount.end());
    std::vector<std::uint32_t> palette;
    for (std::size_t i = 0; i < byCount.size() && i < 256; ++i) palette.push_back(byCount[i].second);
    while (palette.size() < 256) palette.push_back(0);
    return palette;
}

int NearestIndex(const std::vector<std::uint32_t>& palette, std::uint32_t rgb) {
    int best = 0;
    long bestDistance = -1;
    for (std::size_t i = 0; i < palette.size(); ++i) {
        long d = 0;
        for (int c = 0; c < 3; ++c) {
            long a = (rgb >> (c * 8)) & 0xFF, b = (palette[i] >> (c * 8)) & 0xFF;
            d += (a - b) * (a - b);
        }
        if (bestDistance < 0 || d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

Bytes EncodeBmp8(cairo_surface_t* surface) {
    int width = cairo_image_surface_get_width(surface);
    int height = cairo_image_surface_get_height(surface);
    int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* pixels = cairo_image_surface_get_data(surface);
    std::vector<std::uint32_t> palette = MakePalette(surface);
    int rowBytes = (width + 3) & ~3;
    Bytes out;
    out.push_back('B');
    out.push_back('M');
    PutLe32(&out, 14 + 40 + 1024 + rowBytes * height);
    PutLe32(&out, 0);
    PutLe32(&out, 14 + 40 + 1024);
    PutLe32(&out, 40);
    PutLe32(&out, width);
    PutLe32(&out, height);  // positive: rows bottom-up
    PutLe16(&out, 1);
    PutLe16(&out, 8);
    PutLe32(&out, 0);
    PutLe32(&out, rowBytes * height);
    PutLe32(&out, 2835);
    PutLe32(&out, 2835);
    PutLe32(&out, 256);
    PutLe32(&out, 0);
    for (std::uint32_t colour : palette) PutLe32(&out, colour);
    for (int y = height - 1; y >= 0; --y) {
        const std::uint32_t* row = reinterpret_cast<const std::uint32_t*>(pixels + y * stride);
        for (int x = 0; x < width; ++x) out.push_back(NearestIndex(palette, row[x] & 0xFFFFFF));
        for (int x = width; x < rowBytes; ++x) out.push_back(0);
    }
    return out;
}

cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<Bytes*>(closure)->insert(static_cast<Bytes*>(closure)->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

void CentredText(cairo_t* cr, const char* text, double centreX, double baseline) {
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text, &extents);
    cairo_move_to(cr, centreX - extents.width / 2 - extents.x_bearing, baseline);
    cairo_show_text(cr, text);
}

void RoundedRectangle(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// 320 x 192 on black (the colour key, shown as the white clear colour): a
// blue panel with the title and a loading line.
Bytes DrawLoadingPicture() {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 320, 192);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    RoundedRectangle(cr, 8, 24, 304, 144, 18);
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 24, 0, 168);
    cairo_pattern_add_color_stop_rgb(gradient, 0, 0.2, 0.4, 0.8);
    cairo_pattern_add_color_stop_rgb(gradient, 1, 0.0, 0.2, 0.4);
    cairo_set_source(cr, gradient);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(gradient);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_select_font_face(cr, "IPAPGothic", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 36);
    cairo_set_source_rgb(cr, 1, 0.8, 0.2);
    CentredText(cr, "クオルベニクス", 160, 92);
    cairo_set_font_size(cr, 18);
    cairo_set_source_rgb(cr, 1, 1, 1);
    CentredText(cr, "NOW LOADING...", 160, 140);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    Bytes bmp = EncodeBmp8(surface);
    cairo_surface_destroy(surface);
    return bmp;
}

// 32 x 32: the title's first letter on a red disc, transparent around it.
Bytes DrawIcon() {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 32, 32);
    cairo_t* cr = cairo_create(surface);
    cairo_arc(cr, 16, 16, 15, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 0.8, 0.1, 0.1);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_select_font_face(cr, "IPAPGothic", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 20);
    CentredText(cr, "ク", 16, 24);
    cairo_destroy(cr);
    Bytes png;
    cairo_surface_write_to_png_stream(surface, AppendBytes, &png);
    cairo_surface_destroy(surface);
    return png;
}

void WriteArray(std::FILE* out, const char* name, const Bytes& bytes) {
    std::fprintf(out, "const unsigned char %s[] = {", name);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        std::fprintf(out, "%s%u,", i % 24 == 0 ? "\n    " : "", bytes[i]);
    std::fprintf(out, "\n};\n");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_resources OUTPUT.cpp\n");
        return 2;
    }
    Bytes loading = DrawLoadingPicture();
    Bytes icon = DrawIcon();
    std::string temporary = std::string(argv[1]) + ".part";
    std::FILE* out = std::fopen(temporary.c_str(), "w");
    if (!out) return 1;
    std::fprintf(out, "// Written by host/resources/make_resources: do not edit.\n");
    std::fprintf(out, "#include \"host/resources.h\"\n\nnamespace host {\nnamespace {\n");
    WriteArray(out, "kIcon", icon);
    WriteArray(out, "kLoadingPicture", loading);
    std::fprintf(out, "}  // namespace\n\nextern const Resource g_programResources[] = {\n");
    std::fprintf(out, "    {RESOURCE_ICON, kIcon, sizeof kIcon},\n");
    std::fprintf(out, "    {RESOURCE_LOADING_PICTURE, kLoadingPicture, sizeof kLoadingPicture},\n};\n");
    std::fprintf(out, "extern const int g_programResourceCount = 2;\n\n}  // namespace host\n");
    bool ok = std::fclose(out) == 0;
    return ok && std::rename(temporary.c_str(), argv[1]) == 0 ? 0 : 1;
}
