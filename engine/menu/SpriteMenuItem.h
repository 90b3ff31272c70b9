#pragma once
// Menu items that show one of up to three images: normal, selected and disabled.
//
// The images are children at (0, 0) with anchor (0, 0), so the item's content size
// is the normal image's; a replaced normal image resizes the item. Selected or
// disabled, the item shows that image when it has one, else the normal image.
// Missing images are skipped. Colour and opacity cascade to the images.

#include <string>

#include "engine/menu/MenuItem.h"

namespace engine {

class SpriteMenuItem : public MenuItem {
public:
    ENGINE_CREATE_FUNC(SpriteMenuItem)
    static SpriteMenuItem* create(Node* normal, Node* selected = nullptr, Node* disabled = nullptr);
    static SpriteMenuItem* create(Node* normal, Node* selected, Object* target, MenuFn fn);
    static SpriteMenuItem* create(Node* normal, Node* selected, Node* disabled, Object* target, MenuFn fn);

    bool init() override { return initWithNormalSprite(nullptr, nullptr, nullptr, nullptr, nullptr); }
    virtual bool initWithNormalSprite(Node* normal, Node* selected, Node* disabled, Object* target, MenuFn fn);

    // Each replaces the image of its state (none removes it).
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return normal_; }
    Node* getSelectedImage() const { return selectedImage_; }
    Node* getDisabledImage() const { return disabled_; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

private:
    // Replaces the image of one state; false when nothing changed.
    bool replaceImage(Node*& slot, Node* image);
    // Shows exactly the image of the current state.
    void updateImagesVisibility();

    Node* normal_ = nullptr;         // children of the item
    Node* selectedImage_ = nullptr;
    Node* disabled_ = nullptr;
};

// A sprite menu item whose images are read from files ("" for none).
class ImageMenuItem : public SpriteMenuItem {
public:
    static ImageMenuItem* create(const std::string& normalFile, const std::string& selectedFile,
                                 Object* target, MenuFn fn);
    static ImageMenuItem* create(const std::string& normalFile, const std::string& selectedFile,
                                 const std::string& disabledFile, Object* target, MenuFn fn);

    virtual bool initWithNormalImage(const std::string& normalFile, const std::string& selectedFile,
                                     const std::string& disabledFile, Object* target, MenuFn fn);
};

}  // namespace engine
