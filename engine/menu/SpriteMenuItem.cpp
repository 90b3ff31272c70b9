/*
 * Keeps up to three image nodes as children of one item and shows one according to the enabled and
 * selected flags. The create overloads end in initWithNormalSprite, which fills the slots through
 * the same setters that later replacements use. A changed slot or flag then runs
 * updateImagesVisibility, so the visible child follows the item's state. ImageMenuItem only turns
 * file names into sprites before it joins that path.
 */
#include "engine/menu/SpriteMenuItem.h"

#include "engine/base/Log.h"
#include "engine/sprite/Sprite.h"

namespace engine {

// ---- SpriteMenuItem

SpriteMenuItem* SpriteMenuItem::create(Node* normal, Node* selected, Node* disabled) {
    return create(normal, selected, disabled, nullptr, nullptr);
}

SpriteMenuItem* SpriteMenuItem::create(Node* normal, Node* selected, Object* target, MenuFn fn) {
    return create(normal, selected, nullptr, target, fn);
}

SpriteMenuItem* SpriteMenuItem::create(Node* normal, Node* selected, Node* disabled, Object* target,
                                       MenuFn fn) {
    SpriteMenuItem* item = new SpriteMenuItem();
    return autoreleased(item, item->initWithNormalSprite(normal, selected, disabled, target, fn));
}

bool SpriteMenuItem::initWithNormalSprite(Node* normal, Node* selected, Node* disabled, Object* target,
                                          MenuFn fn) {
    // The base set-up comes first, as it readies the node that the images are added to; when it
    // fails, no image is touched.
    if (!initWithTarget(target, fn)) return false;
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

bool SpriteMenuItem::replaceImage(Node*& slot, Node* image) {
    if (!replaceChildAtOrigin(slot, image)) return false;
    updateImagesVisibility();
    return true;
}

void SpriteMenuItem::setNormalImage(Node* image) {
    // The size changes only together with the slot, so a refused node cannot resize the item.
    if (replaceImage(normal_, image)) setContentSize(image ? image->getContentSize() : Size());
}

void SpriteMenuItem::setSelectedImage(Node* image) { replaceImage(selectedImage_, image); }
void SpriteMenuItem::setDisabledImage(Node* image) { replaceImage(disabled_, image); }

void SpriteMenuItem::selected() {
    // The base sets the flag first, because updateImagesVisibility reads it back through
    // isSelected().
    MenuItem::selected();
    updateImagesVisibility();
}

void SpriteMenuItem::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void SpriteMenuItem::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

void SpriteMenuItem::updateImagesVisibility() {
    // The normal image is the fallback: a disabled item without a disabled image shows it even
    // while selected, since the selected image needs an enabled item. With no normal image either,
    // shown is none and the images present are all hidden.
    Node* shown = normal_;
    if (!isEnabled() && disabled_) shown = disabled_;
    else if (isEnabled() && isSelected() && selectedImage_) shown = selectedImage_;
    for (Node* image : {normal_, selectedImage_, disabled_}) {
        if (image) image->setVisible(image == shown);
    }
}

// ---- ImageMenuItem

ImageMenuItem* ImageMenuItem::create(const std::string& normalFile, const std::string& selectedFile,
                                     Object* target, MenuFn fn) {
    return create(normalFile, selectedFile, std::string(), target, fn);
}

ImageMenuItem* ImageMenuItem::create(const std::string& normalFile, const std::string& selectedFile,
                                     const std::string& disabledFile, Object* target, MenuFn fn) {
    ImageMenuItem* item = new ImageMenuItem();
    return autoreleased(item, item->initWithNormalImage(normalFile, selectedFile, disabledFile, target, fn));
}

namespace {

// None for "" and for a file that gives no picture (the sprite has logged why).
Node* spriteFromFile(const std::string& file) { return file.empty() ? nullptr : Sprite::create(file); }

}  // namespace

bool ImageMenuItem::initWithNormalImage(const std::string& normalFile, const std::string& selectedFile,
                                        const std::string& disabledFile, Object* target, MenuFn fn) {
    Node* normal = spriteFromFile(normalFile);
    // Only a warning: the item is still made, with whichever of its other images load.
    if (!normal) warn("ImageMenuItem: no normal image from \"%s\"; the item has no size", normalFile.c_str());
    return initWithNormalSprite(normal, spriteFromFile(selectedFile), spriteFromFile(disabledFile), target, fn);
}

}  // namespace engine
