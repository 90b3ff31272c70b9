#pragma once
// The map benchmarks' start: the engine clock stepped by hand, the director on
// its view, the log quiet, and a folder of its own as the resource root and the
// writable path, holding `town` as "town.plist"; the folder's name.
//
// The town's description file of the map benchmarks: `columns` x `rows` cells of
// 64 x 32, entered at (1, 2), cell i blocked where `blocked(i)` says so; and the
// JSON value of a text.

#include <json/value.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "BenchScene.h"
#include "Models/JsonObject.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"

namespace bench_support {

inline Json::Value parsed(const std::string& text) {
    Json::Value value;
    JsonObject::JsonToValue(text.c_str(), value);
    return value;
}

template <class Blocked>
std::string townFile(int columns, int rows, Blocked&& blocked) {
    std::string data;
    for (int i = 0; i < columns * rows; ++i) data += std::string(i ? "," : "") + (blocked(i) ? "1" : "0");
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict><key>maparray</key><dict>"
           "<key>w</key><string>" + std::to_string(columns * 64 + 32) + "</string>"
           "<key>h</key><string>" + std::to_string((rows + 1) * 16) + "</string>"
           "<key>bname</key><string>town</string><key>col</key><string>" + std::to_string(columns) +
           "</string><key>row</key><string>" + std::to_string(rows) +
           "</string><key>tw</key><string>64</string><key>th</key><string>32</string>"
           "<key>sptx</key><string>1</string><key>spty</key><string>2</string>"
           "<key>data</key><string>" + data + "</string></dict></dict></plist>";
}

inline std::string openTownFolder(const std::string& town) {
    char pattern[] = "/tmp/zelk-bench-XXXXXX";
    const std::string folder = std::string(::mkdtemp(pattern)) + "/";
    engine::Clock::getInstance().setMode(engine::Clock::Mode::Manual);
    startDirector();
    engine::LogSink::setEcho(false);
    engine::Files* files = engine::Files::getInstance();
    files->setResourceRoot(folder);
    files->setWritablePath(folder);
    std::ofstream(folder + "town.plist") << town;
    return folder;
}

}  // namespace bench_support
