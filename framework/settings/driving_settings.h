#pragma once
// The driving settings of the vehicle profile that the settings panel's
// selectors and drop-downs show and change: the controller type (0 touch
// buttons, 1 tilt, 2 wheel), the traffic density and the traffic switch.
// The profile lives above the framework; the scene's set-up binds it.
struct DrivingSettings {
    virtual ~DrivingSettings() = default;
    virtual int MobileControllerType() = 0;
    virtual void SetMobileControllerType(int type) = 0;
    virtual int TrafficCarDensity() = 0;
    virtual void SetTrafficCarDensity(int density) = 0;
    virtual bool OpenTrafficCar() = 0;
    virtual void SetOpenTrafficCar(bool open) = 0;
};
