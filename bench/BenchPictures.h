#pragma once
// Pictures for the frame benchmarks, written as PNG files and decoded by the draw
// pass as the game's own are, so that a drawn frame costs what art costs: figure
// cells with an opaque body, a soft edge of partial alpha and transparent corners,
// and opaque ground for map backgrounds.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/Image.h"
#include "engine/render/PngFile.h"

namespace bench_support {

// A folder of its own under /tmp for a benchmark's files; removed by the caller.
inline std::string pictureFolder(const char* benchmark) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / (std::string(benchmark) + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    return folder.string() + "/";
}

// `columns` × `rows` cells of `cellWidth` × `cellHeight` pixels. Each cell holds a
// figure: an ellipse filling the cell, opaque inside, its outer eighth fading out,
// the corners outside it transparent; the colours change from cell to cell.
inline engine::Image figureSheet(int cellWidth, int cellHeight, int columns, int rows) {
    engine::Image sheet(cellWidth * columns, cellHeight * rows);
    for (int y = 0; y < sheet.height(); ++y) {
        uint8_t* row = sheet.row(y);
        const int cellY = y / cellHeight;
        const float dy = ((y % cellHeight) + 0.5f) / cellHeight * 2 - 1;
        for (int x = 0; x < sheet.width(); ++x) {
            const int cell = cellY * columns + x / cellWidth;
            const float dx = ((x % cellWidth) + 0.5f) / cellWidth * 2 - 1;
            const float d = dx * dx + dy * dy;  // 1 on the ellipse
            const int alpha = d >= 1 ? 0 : d <= 0.78f ? 255 : static_cast<int>((1 - d) / 0.22f * 255);
            uint8_t* p = row + x * 4;
            p[0] = static_cast<uint8_t>(40 + cell * 37 % 200);
            p[1] = static_cast<uint8_t>(60 + (y % cellHeight) * 150 / cellHeight);
            p[2] = static_cast<uint8_t>(90 + cell * 53 % 160);
            p[3] = static_cast<uint8_t>(alpha);
        }
    }
    return sheet;
}

// Opaque ground: a pattern of patches, every pixel shown.
inline engine::Image groundPiece(int width, int height, int seed) {
    engine::Image piece(width, height);
    for (int y = 0; y < height; ++y) {
        uint8_t* row = piece.row(y);
        for (int x = 0; x < width; ++x) {
            const int patch = (x / 24 * 7 + y / 16 * 13 + seed) % 11;
            uint8_t* p = row + x * 4;
            p[0] = static_cast<uint8_t>(70 + patch * 9 + (x & 3));
            p[1] = static_cast<uint8_t>(110 + patch * 5 + (y & 3));
            p[2] = static_cast<uint8_t>(50 + patch * 3);
            p[3] = 255;
        }
    }
    return piece;
}

// Writes `image` to `folder` + `name`; the run ends when it cannot.
inline std::string writePicture(const std::string& folder, const std::string& name, const engine::Image& image) {
    const std::string path = folder + name;
    std::string error;
    if (!engine::writePng(path, image, true, &error)) {
        std::fprintf(stderr, "cannot write the benchmark picture %s: %s\n", path.c_str(), error.c_str());
        std::exit(EXIT_FAILURE);
    }
    return path;
}

}  // namespace bench_support
