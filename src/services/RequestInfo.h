#pragma once
// What a service keeps about one request while it is in flight: whom to tell and
// how to turn the reply into a record. The record holds neither object: listeners
// are long-lived, and one that goes away is forgotten by the services first
// (BaseService::removeListenerEverywhere).

#include "engine/base/Object.h"

class JsonObject;

// A handler of the listener, called with the converted reply or the error text.
typedef void (engine::Object::*ServiceFn)(engine::Object* reply);
// A convertor of the service, from a NUL-terminated reply text to its envelope;
// none when the text gives no envelope.
typedef JsonObject* (engine::Object::*DataConvertFn)(const char* text);

#define SERVICE_FN(f) static_cast<::ServiceFn>(&f)
#define DATA_CONVERT_FN(f) static_cast<::DataConvertFn>(&f)

class RequestInfo : public engine::Object {
public:
    virtual engine::Object* getResultDelegate() const { return resultDelegate_; }
    virtual void setResultDelegate(engine::Object* delegate) { resultDelegate_ = delegate; }
    virtual ServiceFn getResultHandler() const { return resultHandler_; }
    virtual void setResultHandler(ServiceFn handler) { resultHandler_ = handler; }
    virtual ServiceFn getFaultHandler() const { return faultHandler_; }
    virtual void setFaultHandler(ServiceFn handler) { faultHandler_ = handler; }
    virtual engine::Object* getConvertDelegate() const { return convertDelegate_; }
    virtual void setConvertDelegate(engine::Object* delegate) { convertDelegate_ = delegate; }
    virtual DataConvertFn getDataConvertor() const { return dataConvertor_; }
    virtual void setDataConvertor(DataConvertFn convertor) { dataConvertor_ = convertor; }

private:
    engine::Object* resultDelegate_ = nullptr;   // not retained
    ServiceFn resultHandler_ = nullptr;
    ServiceFn faultHandler_ = nullptr;
    engine::Object* convertDelegate_ = nullptr;  // not retained
    DataConvertFn dataConvertor_ = nullptr;
};
