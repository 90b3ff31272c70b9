#pragma once
// The one instance of a service, made on first use and alive until
// `destroyInstance`, which clears the pointer before letting the service go (no
// effect without an instance). Requests still in flight keep a destroyed service
// until their replies are dispatched; the next `getInstance` makes a new one.
//
//     class MyService : public BaseService, public ServiceSingleton<MyService> {
//         friend class ServiceSingleton<MyService>;
//         MyService();
//     };

template <class Service>
class ServiceSingleton {
public:
    static Service* getInstance() {
        if (!instance_) instance_ = new Service();
        return instance_;
    }

    static void destroyInstance() {
        Service* service = instance_;
        instance_ = nullptr;
        if (service) service->release();
    }

protected:
    ServiceSingleton() = default;

private:
    static inline Service* instance_ = nullptr;
};
