#pragma once
// A product of a store's catalogue offered on the top-up screen. It is made on the
// device from the store's own catalogue, not read from a server reply.

#include <string>

#include "engine/base/Object.h"

class TopupOptionPromotionVO;

class IAPItem : public engine::Object {
public:
    static IAPItem* create();
    ~IAPItem() override;

    bool init() { return true; }

    float getPrice() const { return price_; }
    void setPrice(float price) { price_ = price; }
    // Matched against a promotion's option id.
    int getDesc() const { return desc_; }
    void setDesc(int desc) { desc_ = desc; }
    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getIdentification() const { return identification_; }
    void setIdentification(const std::string& id) { identification_ = id; }
    const std::string& getLocalizedTitle() const { return localizedTitle_; }
    void setLocalizedTitle(const std::string& title) { localizedTitle_ = title; }
    const std::string& getLocalizedDescription() const { return localizedDescription_; }
    void setLocalizedDescription(const std::string& text) { localizedDescription_ = text; }
    TopupOptionPromotionVO* getPromotion() const { return promotion_; }
    void setPromotion(TopupOptionPromotionVO* promotion);  // retained

    // A new product with the six values and no promotion.
    engine::Object* copyWithZone(engine::Zone* zone) override;

private:
    float price_ = 0.0f;
    int desc_ = 0;
    std::string name_;
    std::string identification_;
    std::string localizedTitle_;
    std::string localizedDescription_;
    TopupOptionPromotionVO* promotion_ = nullptr;
};
