#pragma once
// A bare service for plain requests of full addresses: the result handler gets the
// reply body unconverted, as a text object (possibly empty).

#include <string>

#include "services/BaseService.h"
#include "services/ServiceSingleton.h"

class SimpleService : public BaseService, public ServiceSingleton<SimpleService> {
public:
    void GET(const std::string& url);
    void POST(const std::string& url, const char* body);

private:
    friend class ServiceSingleton<SimpleService>;
    SimpleService() = default;
};
