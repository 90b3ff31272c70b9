#pragma once
// The session state: one process-wide holder of what the client knows about its
// configuration and the running game. Made on first use, it lives until the
// process ends. GL thread only.

#include <string>

class GameData {
public:
    static GameData* getInstance();

    // The download folder's full path: where downloaded resources are unpacked.
    virtual const std::string& getDocumentPath() const { return documentPath_; }
    virtual void setDocumentPath(const std::string& path) { documentPath_ = path; }

    // The player's two sound settings (true = on); false until the game flow loads
    // them from the settings store at launch.
    virtual bool getBackgroundMusicFlag() const { return backgroundMusic_; }
    virtual void setBackgroundMusicFlag(bool on) { backgroundMusic_ = on; }
    virtual bool getSoundEffectFlag() const { return soundEffect_; }
    virtual void setSoundEffectFlag(bool on) { soundEffect_ = on; }

private:
    GameData() = default;
    GameData(const GameData&) = delete;
    GameData& operator=(const GameData&) = delete;

    std::string documentPath_;
    bool backgroundMusic_ = false;
    bool soundEffect_ = false;
};
