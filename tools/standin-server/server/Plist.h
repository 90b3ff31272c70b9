#pragma once
// XML property lists, the form of the client's configuration and data files.

#include <json/value.h>

#include <string>

namespace standin {

// The property list of a JSON value: objects become dictionaries (members in key
// order), arrays arrays, texts strings, integers integers, reals reals, flags
// true or false, null an empty string.
std::string plistText(const Json::Value& value);

}  // namespace standin
