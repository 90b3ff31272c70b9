#pragma once
// The Android log call and its levels, as game code written for the device spells
// them. On this platform the lines go to the engine's log stand-in.

#include "engine/base/Log.h"

enum android_LogPriority {
    ANDROID_LOG_UNKNOWN = 0,
    ANDROID_LOG_DEFAULT = 1,
    ANDROID_LOG_VERBOSE = engine::kLogVerbose,
    ANDROID_LOG_DEBUG = engine::kLogDebug,
    ANDROID_LOG_INFO = engine::kLogInfo,
    ANDROID_LOG_WARN = engine::kLogWarn,
    ANDROID_LOG_ERROR = engine::kLogError,
    ANDROID_LOG_FATAL = engine::kLogFatal,
    ANDROID_LOG_SILENT = 8,
};

#define __android_log_print(prio, tag, ...) ::engine::androidLog((prio), (tag), __VA_ARGS__)
