#pragma once
// What the bus equipment adds to a coach task: the fare bonus of the bought
// levels and the seats of the coach with them. The career data asks it
// through the scene's binding; without one a coach earns the base rate and
// seats 20.
struct CoachEquipment {
    virtual ~CoachEquipment() = default;
    // Summed money bonus of the six equipment kinds (0.15 = +15 %).
    virtual float AllEquipMoneyAdd() = 0;
    // The passengers a coach takes with its equipment.
    virtual int AllPeopleNum() = 0;
};
