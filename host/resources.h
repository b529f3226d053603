// Pictures compiled into the program: the loading picture and the icon.
#pragma once

#include <cstddef>

namespace host {

constexpr int RESOURCE_ICON = 1;               // PNG, 32 x 32
constexpr int RESOURCE_LOADING_PICTURE = 101;  // BMP, 320 x 192, 8 bits per pixel

struct Resource {
    int id;
    const unsigned char* data;
    std::size_t size;
};

// Null when the program holds no resource of that id.
const Resource* FindResource(int id);

}  // namespace host
