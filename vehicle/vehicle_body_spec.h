#pragma once
// The generated body of a catalogue vehicle without an authored model: its
// size, wheels, drivetrain and brakes by class, from the table
// "vehicle/vehicle_body" (one row per body class).
#include <string>
#include <vector>

class TruckData;

struct VehicleBodySpec {
    std::string key;
    float length = 4.5f, width = 1.8f, height = 1.5f;
    float wheelbase = 2.7f, track = 1.55f, wheelRadius = 0.33f;
    float engineTorque = 300.0f, minRPM = 900.0f, maxRPM = 6500.0f;
    std::vector<float> gearRatios{3.5f, 2.1f, 1.4f, 1.05f, 0.85f};
    float finalRatio = 3.9f, reverseRatio = 3.4f;
    float brakeTorque = 2200.0f, handbrakeTorque = 3000.0f;
    float steerAngle = 38.0f, highSpeedSteerAngle = 10.0f;
    float maxSpeed = 180.0f;
    float comHeight = 0.5f;
    int drive = 0;  // WheelType
    float grip = 1.0f;
    int extraRearAxles = 0;
    // Road resistance: drag coefficient x frontal area (m^2) and the rolling
    // resistance coefficient; a tractor's brake torque while it tows.
    float dragArea = 0.7f;
    float rollingResistance = 0.011f;
    float brakeTorqueLoad = 0.0f;  // 0: brakeTorque

    // The row of a body class; a missing row is logged and reads the car row.
    static VehicleBodySpec Get(const std::string& key);
    // The body class of a catalogue vehicle: its vehicle class, and for the
    // trucks its kind.
    static std::string KeyOf(const TruckData& record);
    static void Reload();
};
