// Small chores that the hooks do on every update.
#pragma once

#include "data/lib/globals.h"

namespace kalira {

inline constexpr Name CUSTOMER_GOT_ANGRY_VARIABLE_NAME = "customer_got_angry";
inline constexpr Name CUSTOMER_GOT_ANNOYED_VARIABLE_NAME = "customer_got_annoyed";

// Gives a helper who stands on his node, between animations, his idle pose.
void setHelperIdlePose(Name map_helper_id, Name pose, Name expression = "neutral");

// Blinks the object, when called on every update.
void toggleVisibility(const Object& blinker, double toggle_interval = 0.5);

// False once the room is empty: every customer is leaving and out of sight.
bool checkForInstalledCustomers();

// A customer sighs once when he gets annoyed, and once when he gets angry.
void checkCustomerMoodSounds(const Customer& guest);

// Shows a bag on the counter before each single customer who waits there to pay.
void toggleCounterTakeoutBags(const std::vector<Customer>& map_customers);
void disableCustomerBags();

}  // namespace kalira
