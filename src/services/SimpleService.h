#pragma once
// A bare service for plain requests of full addresses: the result handler gets the
// reply body unconverted, as a text object (possibly empty).

#include <string>

#include "services/BaseService.h"

class SimpleService : public BaseService {
public:
    static SimpleService* getInstance();
    // No effect without an instance. Requests still in flight keep the service
    // until their replies are dispatched.
    static void destroyInstance();

    void GET(const std::string& url);
    void POST(const std::string& url, const char* body);

private:
    SimpleService() = default;
    static SimpleService* instance_;
};
