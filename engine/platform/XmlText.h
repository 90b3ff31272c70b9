#pragma once
// Text helpers shared by the XML files the engine writes (property lists, settings).

#include <charconv>
#include <string>
#include <tinyxml2.h>

namespace engine {

// The shortest text that reads back as the same number.
template <class Number>
std::string shortestNumberText(Number value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// The document as it goes into a file.
inline std::string xmlDocumentText(const tinyxml2::XMLDocument& document) {
    tinyxml2::XMLPrinter printer;
    document.Print(&printer);
    return std::string(printer.CStr(), static_cast<size_t>(printer.CStrSize() - 1));
}

}  // namespace engine
