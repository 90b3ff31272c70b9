#pragma once
// The key-value settings store. Values are kept as text per key; reads see writes
// at once, and `flush` writes them to "settings.xml" in the writable folder that
// was current when the store was made, where the next instance finds them again.
// A missing key, or a value that does not read as the asked type, gives the
// caller's default. GL thread only.

#include <map>
#include <string>

namespace engine {

class Settings {
public:
    static Settings* getInstance();
    static void destroyInstance();

    static constexpr const char* kFileName = "settings.xml";

    bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
    int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
    float getFloatForKey(const std::string& key, float defaultValue = 0.0f) const;
    double getDoubleForKey(const std::string& key, double defaultValue = 0.0) const;
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = std::string()) const;

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);

    // Writes the file (private to the user, through a temporary file) when anything
    // changed since it was read or last written. False, with a log line, on failure;
    // the values stay in memory for the next try.
    bool flush();

    const std::string& getFilePath() const { return path_; }

private:
    Settings();
    void load();
    const std::string* find(const std::string& key) const;
    void set(const std::string& key, std::string value);

    static Settings* instance_;
    std::string path_;
    // Sorted by key, so the file reads the same from run to run.
    std::map<std::string, std::string> values_;
    bool dirty_ = false;
};

}  // namespace engine
