#pragma once
// The device as the Java side would describe it, for runs without a Java VM (the
// tests and the desktop host): its network type, MAC address and description, and
// a record of the addresses it was asked to open. The game's bridge answers from
// here whenever a bridge method cannot be found; a fresh device has no network, no
// MAC address and no description, as a VM-less run always had. GL thread only.

#include <string>
#include <vector>

namespace engine {

class Device {
public:
    static Device* getInstance();
    // Forgets everything set and recorded (the harness resets between tests).
    static void destroyInstance();

    // As "getAPNType" reports it: 0 for no network.
    int getNetworkType() const { return networkType_; }
    void setNetworkType(int type) { networkType_ = type; }
    const std::string& getMacAddress() const { return macAddress_; }
    void setMacAddress(const std::string& mac) { macAddress_ = mac; }
    const std::string& getDescription() const { return description_; }
    void setDescription(const std::string& description) { description_ = description; }

    // What the system browser and the web view were asked to open, in order.
    void openUrl(const std::string& url) { openedUrls_.push_back(url); }
    const std::vector<std::string>& getOpenedUrls() const { return openedUrls_; }
    void openWebView(const std::string& url) { openedWebViews_.push_back(url); }
    const std::vector<std::string>& getOpenedWebViews() const { return openedWebViews_; }

private:
    Device() = default;

    static Device* instance_;

    int networkType_ = 0;
    std::string macAddress_;
    std::string description_;
    std::vector<std::string> openedUrls_;
    std::vector<std::string> openedWebViews_;
};

}  // namespace engine
