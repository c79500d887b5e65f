#pragma once
// The kinds of trip event an area on the road offers the player's vehicle.
enum class TripEventType : int { None = 0, Fuel = 1, Fix = 2, Rest = 3, GoodsArrave = 4, Unload = 5, Load = 6 };
